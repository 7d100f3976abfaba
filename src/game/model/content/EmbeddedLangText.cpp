#include "game/model/content/EmbeddedLangText.h"

#include "game/model/content/GameContent.h"

#include <array>

namespace tarrowind {

namespace {

constexpr std::array BUILT_IN_LANGUAGES = {"zh-cn", "zh-tw", "ko", "ja", "th"};

struct BuiltInText {
    const char* id;
    const char* english;
    /// In the order of `BUILT_IN_LANGUAGES`.
    std::array<const char*, BUILT_IN_LANGUAGES.size()> translations;
};

constexpr const char* AS_ENGLISH = nullptr;
constexpr decltype(BuiltInText::translations) ALL_AS_ENGLISH = {};
constexpr decltype(BuiltInText::translations) UNTRANSLATED = {"", "", "", "", ""};

constexpr char TITLE_ZH_TW[] = "{1}歡迎來到{0}\n{2}Tarrowind!{0}";
constexpr char GOOGLE_PLAY_ZH_CN[] = "使用Google Play游戏将进度安全地保存在云端。\n老玩家：点击此处恢复游戏。";

// clang-format off
constexpr BuiltInText BUILT_IN_TEXTS[] = {
    {"retry", "Retry",
     {"重试", "重試", "재시도", "再試行", "ลองอีกครั้ง"}},
    {"confirm", "CONFIRM",
     {"确认", "確認", "확인", "確認", "ยืนยัน"}},
    {"upgrade", "upgrade",
     {"升级", "升級", "업그레이드", "アップグレード", "อัปเกรด"}},
    {"maintenance", "Down for maintenance", ALL_AS_ENGLISH},
    {"serverError", "Server error", ALL_AS_ENGLISH},
    {"serverErrorMessage", "Something went wrong on our side. Please try again.", ALL_AS_ENGLISH},
    {"contentUpdatePopupTitle", "Something new has arrived", ALL_AS_ENGLISH},
    {"contentUpdatePopupMessage", "Tarrowind has been updated. The game needs to reload.", ALL_AS_ENGLISH},
    {"profileTransferredTitle", "Account moved", ALL_AS_ENGLISH},
    {"profileTransferredMessage",
     "Your account is now played on another device. Sign in with Game Center to bring it back.", ALL_AS_ENGLISH},
    {"profileTransferredMessageAndroid",
     "Your account is now played on another device. Sign in with Google Play Games to bring it back.", ALL_AS_ENGLISH},
    {"preloaderConnecting", "CONNECTING...",
     {"连接中...", "連線中...", "연결 중...", "接続中...", AS_ENGLISH}},
    {"initGameMessage", "Initializing...please be patient",
     {"正在初始化...请耐心等待", "正在初始化...請耐心等候", "초기화 중...잠시만 기다려 주세요",
      "初期化中...しばらくお待ちください", AS_ENGLISH}},
    {"versionUpgradeNewClientVersion", "New Client Version!",
     {"新版本！", "新版本！", "새 버전!", "新しいバージョン！", AS_ENGLISH}},
    {"versionUpgradeNewClientMessage",
     "There is a new client version available!\nPlease go to the app store to download the latest version!",
     {"有新的客户端版本可用！\n请前往应用商店下载最新版本！",
      "有新的用戶端版本可用！\n請前往應用程式商店下載最新版本！",
      "새로운 클라이언트 버전이 있습니다!\n앱 스토어에서 최신 버전을 다운로드하세요!",
      "新しいバージョンがあります！\nアプリストアで最新版をダウンロードしてください！", AS_ENGLISH}},
    {"noInternetPopupTitle", "No connection.",
     {"没有网络连接。", "沒有網路連線。", "연결되지 않았습니다.", "接続されていません。", "ไม่มีการเชื่อมต่อ"}},
    {"noInternetPopupMessage", "Please check if you have internet connection and try again.",
     {"请检查网络连接后重试。", "請檢查網路連線後重試。", "인터넷 연결을 확인한 후 다시 시도하세요.",
      "インターネット接続を確認して、もう一度お試しください。", "โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง"}},
    {"loginPopupTitle", "{1}WELCOME TO{0}\n{2}TARROWIND!{0}",
     {"{1}欢迎来到{0}\n{2}Tarrowind!{0}", TITLE_ZH_TW, AS_ENGLISH, TITLE_ZH_TW, AS_ENGLISH}},
    {"loginPopupNamePrompt", "ENTER NAME",
     {"输入名字", "輸入名字", AS_ENGLISH, AS_ENGLISH, AS_ENGLISH}},
    {"loginPopupOrDivider", "OR",
     {"或", "或", AS_ENGLISH, AS_ENGLISH, AS_ENGLISH}},
    {"loginPopupGameServicesApple",
     "Use Game Center to keep your progress safe in the cloud.\nReturning players: Click this to restore your game",
     {"使用Game Center将进度安全地保存在云端。\n老玩家：点击此处恢复游戏",
      "使用Game Center將進度安全地儲存在雲端。\n老玩家：點擊此處恢復遊戲", AS_ENGLISH, AS_ENGLISH, AS_ENGLISH}},
    {"loginPopupGameServicesAndroid",
     "Use Google Play Games to keep your progress safe in the cloud.\n"
     "Returning players: Click this to restore your game.",
     {GOOGLE_PLAY_ZH_CN, GOOGLE_PLAY_ZH_CN, AS_ENGLISH, AS_ENGLISH, AS_ENGLISH}},
    {"loginPopupStart", "START",
     {"开始", "開始", "시작", "スタート", "เริ่ม"}},
    {"loginPopupLoginTitleIOS", "USE GAME CENTER",
     {"使用GAME CENTER", "使用GAME CENTER", "용도 GAME CENTER", "使用GAME CENTER", AS_ENGLISH}},
    {"loginPopupLoginTitleAndroid", "USE GOOGLE PLAY",
     {"使用GOOGLE PLAY", "使用GOOGLE PLAY", "용도 GOOGLE PLAY", "使用GOOGLE PLAY", AS_ENGLISH}},
    {"loginPopupLoginLocalTitle", "CREATE LOCAL ACCOUNT",
     {"创建本地账号", "建立本機帳號", "로컬 계정 만들기", "ローカルアカウントを作成", "สร้างบัญชีในเครื่อง"}},
    {"loginPopupLoginLocalExplanation", "Local account is stored only on this device.",
     {"本地账号仅保存在此设备上。", "本機帳號僅儲存在此裝置上。", "로컬 계정은 이 기기에만 저장됩니다.",
      "ローカルアカウントはこの端末にのみ保存されます。", "บัญชีในเครื่องจะถูกเก็บไว้ในอุปกรณ์นี้เท่านั้น"}},
    {"loginCintaInactive", "Account active in another device", UNTRANSLATED},
    {"loginCintaInactiveExplanationIOS",
     "Your account is currently active on another device. "
     "Log in with Game Center to transfer your account to this device", UNTRANSLATED},
    {"loginCintaInactiveExplanationAndroid",
     "Your account is currently active on another device. "
     "Log in with Google Play to transfer your account to this device", UNTRANSLATED},
};
// clang-format on

} // namespace

void EmbeddedLangText::init()
{
    auto& tables = GameContent::instance().langTexts();
    tables = {};
    for (const auto& text : BUILT_IN_TEXTS) {
        tables.of("en")[text.id] = text.english;
        for (std::size_t i = 0; i < BUILT_IN_LANGUAGES.size(); ++i)
            tables.of(BUILT_IN_LANGUAGES[i])[text.id] = text.translations[i] ? text.translations[i] : text.english;
    }
}

} // namespace tarrowind
