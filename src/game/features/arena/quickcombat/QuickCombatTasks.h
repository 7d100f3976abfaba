#pragma once

#include "game/features/arena/quickcombat/QuickCombatEvents.h"
#include "game/model/content/ContentPtr.h"
#include "game/tasks/AsyncTask.h"
#include "game/tasks/Task.h"

#include <memory>

namespace tarrowind {

class QuickCombatConfirmPopUp;
class QuickCombatModel;
class TimeProductPackage;

namespace proto {
struct LocationTO;
}

/// Opens the quick-combat popup, takes the player's payment when he chooses a price, sends the request, and
/// completes 3.5 s after the verdict (or at once when the popup is closed unpaid).
class ShowQuickCombatAsyncTask final : public AsyncTask {
public:
    /// Milliseconds for which the fighting screen stays after the verdict.
    static constexpr double RESULT_DELAY = 3500;

    explicit ShowQuickCombatAsyncTask(std::string locationId);

    void execute() override;
    std::string getLabel() const override { return "ShowQuickCombatAsyncTask " + _locationId; }

protected:
    void onInit() override;
    void onEnded() override;

private:
    void onConfirm(unsigned currency);
    void onVerdict();
    void onPopupClosed();

    Inject<QuickCombatModel> _model{*this};
    std::string _locationId;
    ContentPtr<proto::LocationTO> _location;
    std::shared_ptr<QuickCombatConfirmPopUp> _popup;
    Scope _popupListeners{*this};
    Scope _verdict{*this};
};

/// Sends the quick combat to the server, stores its verdict and announces it.
class QuickCombatRequestCommand final : public AsyncTask {
public:
    void execute() override;
    std::string getLabel() const override { return "QuickCombatRequestCommand"; }

private:
    static void payFeeUnlessWaived(const proto::LocationTO& location, unsigned currency);
    /// The server took the fee when its clock had reached the end of the package that waived it here.
    void payFeeIfTakenAfterTheWaiversEnd(double serverTime);

    InjectEvent<QuickCombatRequestEvent> _event{*this};
    Inject<QuickCombatModel> _model{*this};
    /// The package that still waived the fee when the request left, if one did.
    std::shared_ptr<TimeProductPackage> _feeWaiver;
};

/// Gives the player the rewards of a paid, won quick combat.
class QuickCombatAddBattleRewardsTask final : public Task {
public:
    void execute() override;
    std::string getLabel() const override { return "QuickCombatAddBattleRewardsTask"; }

private:
    Inject<QuickCombatModel> _model{*this};
};

/// Shows the victory scene, or the defeat scene and 4 s later the game menu, after a paid quick combat.
class QuickCombatShowResultTask final : public AsyncTask {
public:
    /// Seconds on the defeat scene before the game menu.
    static constexpr double DEFEAT_SECONDS = 4;

    void execute() override;
    std::string getLabel() const override { return "QuickCombatShowResultTask"; }

private:
    Inject<QuickCombatModel> _model{*this};
};

} // namespace tarrowind
