/*
 * Gives the game its first texts, such as those for connection errors, the login popup and a new
 * client version, in English and five other languages. They are compiled in as one table with a
 * row for each id, and `init` turns the rows into a table for each language in the single
 * `GameContent`, where texts are found by id and language. The list of languages and the
 * translations in a row are tied together by position alone, so they must change together. `init`
 * empties the store before it fills it, so it has to come before whatever else puts texts there.
 */
#include "game/model/content/EmbeddedLangText.h"

#include "game/model/content/GameContent.h"

#include <array>

namespace tarrowind {

namespace {

// The position of a language here picks its translation in each row, so moving "ko" before "ja" or
// after it without moving the translations would show one language's words under the other.
// English is not listed, as it has a field of its own. The length also sets the size of
// `translations`: a language added here gives each row one more place, which stays a null pointer
// until the row is given its text.
constexpr std::array BUILT_IN_LANGUAGES = {"zh-cn", "zh-tw", "ko", "ja", "th"};

// One text in all six languages, held as pointers to string literals, which last as long as the
// program. The compiler rejects a row with too many translations but accepts one with too few and
// fills the end with null pointers, so each row has to give all of them. A row knows no platform:
// a text that names Game Center and its counterpart for Google Play are two rows with ids of their
// own.
struct BuiltInText {
    // The key in each language's table. It should be unique among the rows, since of two rows with
    // one id the later would overwrite the earlier.
    const char* id;
    // Kept apart from the translations, so that `init` can file it under "en" without a place in
    // the list of languages.
    const char* english;
    /// In the order of `BUILT_IN_LANGUAGES`.
    std::array<const char*, BUILT_IN_LANGUAGES.size()> translations;
};

// clang-format off
constexpr BuiltInText BUILT_IN_TEXTS[] = {
    {"retry", "Retry",
     {"重试", "重試", "재시도", "再試行", "ลองอีกครั้ง"}},
    {"confirm", "CONFIRM",
     {"确认", "確認", "확인", "確認", "ยืนยัน"}},
    {"upgrade", "upgrade",
     {"升级", "升級", "업그레이드", "アップグレード", "อัปเกรด"}},
    {"maintenance", "Down for maintenance",
     {"维护中", "維護中", "점검 중", "メンテナンス中", "ปิดปรับปรุงชั่วคราว"}},
    {"serverError", "Server error",
     {"服务器错误", "伺服器錯誤", "서버 오류", "サーバーエラー", "เซิร์ฟเวอร์ขัดข้อง"}},
    {"serverErrorMessage", "Something went wrong on our side. Please try again.",
     {"我们这边出了点问题，请重试。", "我們這邊出了點問題，請重試。", "서버에 문제가 생겼습니다. 다시 시도해 주세요.",
      "サーバー側で問題が発生しました。もう一度お試しください。", "เกิดข้อผิดพลาดจากฝั่งเรา โปรดลองอีกครั้ง"}},
    {"contentUpdatePopupTitle", "Something new has arrived",
     {"新内容已送达", "新內容已送達", "새로운 내용이 도착했습니다", "新しいコンテンツが届きました", "มีของใหม่มาถึงแล้ว"}},
    {"contentUpdatePopupMessage", "Tarrowind has been updated. The game needs to reload.",
     {"Tarrowind已更新，游戏需要重新加载。", "Tarrowind已更新，遊戲需要重新載入。",
      "Tarrowind가 업데이트되었습니다. 게임을 다시 불러와야 합니다.",
      "Tarrowindが更新されました。ゲームを再読み込みする必要があります。", "Tarrowind อัปเดตแล้ว เกมต้องโหลดใหม่"}},
    {"profileTransferredTitle", "Account moved",
     {"账号已转移", "帳號已轉移", "계정이 이동되었습니다", "アカウントが移動しました", "บัญชีถูกย้ายแล้ว"}},
    {"profileTransferredMessage",
     "Your account is now played on another device. Sign in with Game Center to bring it back.",
     {"你的账号正在另一台设备上使用。使用Game Center登录即可将其找回。",
      "你的帳號正在另一台裝置上使用。使用Game Center登入即可將其找回。",
      "계정이 지금 다른 기기에서 플레이되고 있습니다. Game Center로 로그인하면 되찾을 수 있습니다.",
      "アカウントは現在別の端末でプレイされています。Game Centerでサインインすると取り戻せます。",
      "บัญชีของคุณกำลังถูกเล่นบนอุปกรณ์อื่น ลงชื่อเข้าใช้ด้วย Game Center เพื่อนำกลับมา"}},
    {"profileTransferredMessageAndroid",
     "Your account is now played on another device. Sign in with Google Play Games to bring it back.",
     {"你的账号正在另一台设备上使用。使用Google Play游戏登录即可将其找回。",
      "你的帳號正在另一台裝置上使用。使用Google Play遊戲登入即可將其找回。",
      "계정이 지금 다른 기기에서 플레이되고 있습니다. Google Play 게임즈로 로그인하면 되찾을 수 있습니다.",
      "アカウントは現在別の端末でプレイされています。Google Play ゲームでサインインすると取り戻せます。",
      "บัญชีของคุณกำลังถูกเล่นบนอุปกรณ์อื่น ลงชื่อเข้าใช้ด้วย Google Play Games เพื่อนำกลับมา"}},
    {"preloaderConnecting", "CONNECTING...",
     {"连接中...", "連線中...", "연결 중...", "接続中...", "กำลังเชื่อมต่อ..."}},
    {"initGameMessage", "Initializing...please be patient",
     {"正在初始化...请耐心等待", "正在初始化...請耐心等候", "초기화 중...잠시만 기다려 주세요",
      "初期化中...しばらくお待ちください", "กำลังเริ่มต้น...โปรดรอสักครู่"}},
    {"versionUpgradeNewClientVersion", "New Client Version!",
     {"新版本！", "新版本！", "새 버전!", "新しいバージョン！", "มีเวอร์ชันใหม่!"}},
    {"versionUpgradeNewClientMessage",
     "There is a new client version available!\nPlease go to the app store to download the latest version!",
     {"有新的客户端版本可用！\n请前往应用商店下载最新版本！",
      "有新的用戶端版本可用！\n請前往應用程式商店下載最新版本！",
      "새로운 클라이언트 버전이 있습니다!\n앱 스토어에서 최신 버전을 다운로드하세요!",
      "新しいバージョンがあります！\nアプリストアで最新版をダウンロードしてください！",
      "มีเวอร์ชันใหม่ของเกมแล้ว!\nโปรดไปที่แอปสโตร์เพื่อดาวน์โหลดเวอร์ชันล่าสุด!"}},
    {"noInternetPopupTitle", "No connection.",
     {"没有网络连接。", "沒有網路連線。", "연결되지 않았습니다.", "接続されていません。", "ไม่มีการเชื่อมต่อ"}},
    {"noInternetPopupMessage", "Please check if you have internet connection and try again.",
     {"请检查网络连接后重试。", "請檢查網路連線後重試。", "인터넷 연결을 확인한 후 다시 시도하세요.",
      "インターネット接続を確認して、もう一度お試しください。", "โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง"}},
    {"loginPopupTitle", "{1}WELCOME TO{0}\n{2}TARROWIND!{0}",
     {"{1}欢迎来到{0}\n{2}Tarrowind!{0}", "{1}歡迎來到{0}\n{2}Tarrowind!{0}", "{1}어서 오세요{0}\n{2}TARROWIND!{0}",
      "{1}ようこそ{0}\n{2}TARROWIND!{0}", "{1}ยินดีต้อนรับสู่{0}\n{2}TARROWIND!{0}"}},
    {"loginPopupNamePrompt", "ENTER NAME",
     {"输入名字", "輸入名字", "이름 입력", "名前を入力", "ใส่ชื่อ"}},
    {"loginPopupOrDivider", "OR",
     {"或", "或", "또는", "または", "หรือ"}},
    {"loginPopupGameServicesApple",
     "Use Game Center to keep your progress safe in the cloud.\nReturning players: Click this to restore your game",
     {"使用Game Center将进度安全地保存在云端。\n老玩家：点击此处恢复游戏",
      "使用Game Center將進度安全地儲存在雲端。\n老玩家：點擊此處恢復遊戲",
      "Game Center로 진행 상황을 클라우드에 안전하게 보관하세요.\n기존 플레이어: 여기를 눌러 게임을 복원하세요",
      "Game Centerで進行状況をクラウドに安全に保存しましょう。\n以前遊んでいた方：ここをタップしてゲームを復元",
      "ใช้ Game Center เก็บความคืบหน้าไว้บนคลาวด์อย่างปลอดภัย\nผู้เล่นเดิม: แตะที่นี่เพื่อกู้คืนเกม"}},
    {"loginPopupGameServicesAndroid",
     "Use Google Play Games to keep your progress safe in the cloud.\n"
     "Returning players: Click this to restore your game.",
     {"使用Google Play游戏将进度安全地保存在云端。\n老玩家：点击此处恢复游戏。",
      "使用Google Play遊戲將進度安全地儲存在雲端。\n老玩家：點擊此處恢復遊戲。",
      "Google Play 게임즈로 진행 상황을 클라우드에 안전하게 보관하세요.\n기존 플레이어: 여기를 눌러 게임을 복원하세요.",
      "Google Play ゲームで進行状況をクラウドに安全に保存しましょう。\n以前遊んでいた方：ここをタップしてゲームを復元。",
      "ใช้ Google Play Games เก็บความคืบหน้าไว้บนคลาวด์อย่างปลอดภัย\nผู้เล่นเดิม: แตะที่นี่เพื่อกู้คืนเกม"}},
    {"loginPopupStart", "START",
     {"开始", "開始", "시작", "スタート", "เริ่ม"}},
    {"loginPopupLoginTitleIOS", "USE GAME CENTER",
     {"使用GAME CENTER", "使用GAME CENTER", "용도 GAME CENTER", "使用GAME CENTER", "ใช้ GAME CENTER"}},
    {"loginPopupLoginTitleAndroid", "USE GOOGLE PLAY",
     {"使用GOOGLE PLAY", "使用GOOGLE PLAY", "용도 GOOGLE PLAY", "使用GOOGLE PLAY", "ใช้ GOOGLE PLAY"}},
    {"loginPopupLoginLocalTitle", "CREATE LOCAL ACCOUNT",
     {"创建本地账号", "建立本機帳號", "로컬 계정 만들기", "ローカルアカウントを作成", "สร้างบัญชีในเครื่อง"}},
    {"loginPopupLoginLocalExplanation", "Local account is stored only on this device.",
     {"本地账号仅保存在此设备上。", "本機帳號僅儲存在此裝置上。", "로컬 계정은 이 기기에만 저장됩니다.",
      "ローカルアカウントはこの端末にのみ保存されます。", "บัญชีในเครื่องจะถูกเก็บไว้ในอุปกรณ์นี้เท่านั้น"}},
    {"loginGameServicesUnavailableTitle", "Not available here",
     {"此处无法使用", "此處無法使用", "여기서는 사용할 수 없음", "ここでは利用できません", "ใช้งานที่นี่ไม่ได้"}},
    {"loginGameServicesUnavailableMessage",
     "This device has no game services to sign in with. Create a local account by typing a name.",
     {"此设备没有可登录的游戏服务。输入名字即可创建本地账号。",
      "此裝置沒有可登入的遊戲服務。輸入名字即可建立本機帳號。",
      "이 기기에는 로그인할 게임 서비스가 없습니다. 이름을 입력해 로컬 계정을 만드세요.",
      "この端末にはサインインできるゲームサービスがありません。名前を入力してローカルアカウントを作成してください。",
      "อุปกรณ์นี้ไม่มีบริการเกมให้ลงชื่อเข้าใช้ พิมพ์ชื่อเพื่อสร้างบัญชีในเครื่อง"}},
    {"loginCintaInactive", "Account active in another device",
     {"账号正在另一台设备上使用", "帳號正在另一台裝置上使用", "다른 기기에서 사용 중인 계정", "別の端末で使用中のアカウント",
      "บัญชีกำลังใช้งานบนอุปกรณ์อื่น"}},
    {"loginCintaInactiveExplanationIOS",
     "Your account is currently active on another device. "
     "Log in with Game Center to transfer your account to this device",
     {"你的账号目前正在另一台设备上使用。使用Game Center登录即可将账号转移到此设备",
      "你的帳號目前正在另一台裝置上使用。使用Game Center登入即可將帳號轉移到此裝置",
      "계정이 현재 다른 기기에서 사용 중입니다. Game Center로 로그인하면 계정을 이 기기로 옮길 수 있습니다",
      "アカウントは現在別の端末で使用中です。Game Centerでログインすると、この端末にアカウントを移せます",
      "บัญชีของคุณกำลังใช้งานบนอุปกรณ์อื่น เข้าสู่ระบบด้วย Game Center เพื่อย้ายบัญชีมายังอุปกรณ์นี้"}},
    {"loginCintaInactiveExplanationAndroid",
     "Your account is currently active on another device. "
     "Log in with Google Play to transfer your account to this device",
     {"你的账号目前正在另一台设备上使用。使用Google Play登录即可将账号转移到此设备",
      "你的帳號目前正在另一台裝置上使用。使用Google Play登入即可將帳號轉移到此裝置",
      "계정이 현재 다른 기기에서 사용 중입니다. Google Play로 로그인하면 계정을 이 기기로 옮길 수 있습니다",
      "アカウントは現在別の端末で使用中です。Google Playでログインすると、この端末にアカウントを移せます",
      "บัญชีของคุณกำลังใช้งานบนอุปกรณ์อื่น เข้าสู่ระบบด้วย Google Play เพื่อย้ายบัญชีมายังอุปกรณ์นี้"}},
};
// clang-format on

} // namespace

// Copies the table into the store, row by row and language by language. Marks such as "{1}" and
// line breaks are copied as they stand, and filling them in is left to whoever shows the text. The
// row "retry" ends up as "Retry" under "en", "重试" under "zh-cn" and so on to "th", six entries for
// the one id.
void EmbeddedLangText::init()
{
    // A reference, so that the lines below change the store itself; a copy would be filled and
    // then thrown away.
    auto& tables = GameContent::instance().langTexts();
    // Replaces the whole store, not just the ids in the table, so nothing from before shows
    // through. Running this twice therefore leaves the same built-in texts as running it once.
    tables = {};
    for (const auto& text : BUILT_IN_TEXTS) {
        tables.of("en")[text.id] = text.english;
        // The same index reads both arrays: at 2 it takes "ko" and the third translation of the
        // row, at 4 "th" and the fifth. The bound comes from the list of languages, so the loop
        // needs no change when one is added.
        for (std::size_t i = 0; i < BUILT_IN_LANGUAGES.size(); ++i)
            tables.of(BUILT_IN_LANGUAGES[i])[text.id] = text.translations[i];
    }
}

} // namespace tarrowind
