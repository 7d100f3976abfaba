/*
 * Records changes to the player's name, settings, tutorials, notifications and push registration.
 * The commands hold their values from construction until buildAudit writes them into the member
 * for their type. The settings are the exception: that command shares the caller's object instead
 * of keeping its own values.
 */
#include "game/model/audits/PlayerAudits.h"

namespace tarrowind {

SaveProfileNameAuditCommand::SaveProfileNameAuditCommand(std::string name)
    : AbstractAuditChange(proto::AuditChangeType::SaveProfileName), _name(std::move(name))
{
}

void SaveProfileNameAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.saveProfileNameAuditChange = proto::SaveProfileNameAuditChange{.name = _name};
}

UpdateSettingAuditCommand::UpdateSettingAuditCommand(std::shared_ptr<const proto::SettingTO> setting)
    : AbstractAuditChange(proto::AuditChangeType::UpdateSetting), _setting(std::move(setting))
{
}

void UpdateSettingAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    // The settings are read now and not at construction, so a change made in between by another
    // owner shows in the record. The pointer must not be null.
    audit.updateSettingAuditChange = proto::UpdateSettingAuditChange{.setting = *_setting};
}

FinishOnboardingAuditCommand::FinishOnboardingAuditCommand(std::string token)
    : AbstractAuditChange(proto::AuditChangeType::FinishOnboarding), _token(std::move(token))
{
}

void FinishOnboardingAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.finishOnboardingAuditChange = proto::FinishOnboardingAuditChange{.token = _token};
}

// The timestamp stays text from the caller to the message, so no digit is lost to a number
// conversion.
ProcessNotificationAuditCommand::ProcessNotificationAuditCommand(std::string sequencedTimestamp)
    : AbstractAuditChange(proto::AuditChangeType::ProcessNotification),
      _sequencedTimestamp(std::move(sequencedTimestamp))
{
}

void ProcessNotificationAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.processNotificationAuditChange =
        proto::ProcessNotificationAuditChange{.sequencedTimestamp = _sequencedTimestamp};
}

RegisterForPushCommand::RegisterForPushCommand(proto::DeviceType deviceType, std::string token)
    : AbstractAuditChange(proto::AuditChangeType::RegisterForPushType), _deviceType(deviceType),
      _token(std::move(token))
{
}

void RegisterForPushCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    // Designated initializers must follow the order of the message's fields, which is why the
    // token comes first here but second in the constructor.
    audit.registerForPush = proto::RegisterForPush{.deviceToken = _token, .deviceType = _deviceType};
}

} // namespace tarrowind
