#pragma once

#include "game/rpc/AbstractAuditChange.h"

namespace tarrowind {

/// The player chose another name.
class SaveProfileNameAuditCommand final : public AbstractAuditChange {
public:
    explicit SaveProfileNameAuditCommand(std::string name);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    std::string _name;
};

/// The sound or music switch may have changed.
class UpdateSettingAuditCommand final : public AbstractAuditChange {
public:
    explicit UpdateSettingAuditCommand(std::shared_ptr<const proto::SettingTO> setting);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;
    std::shared_ptr<const proto::SettingTO> liveSetting() const override { return _setting; }

    std::shared_ptr<const proto::SettingTO> _setting;
};

/// A tutorial was finished or skipped.
class FinishOnboardingAuditCommand final : public AbstractAuditChange {
public:
    explicit FinishOnboardingAuditCommand(std::string token);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    std::string _token;
};

/// A notification was claimed.
class ProcessNotificationAuditCommand final : public AbstractAuditChange {
public:
    explicit ProcessNotificationAuditCommand(std::string sequencedTimestamp);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    std::string _sequencedTimestamp;
};

/// The device can be reached by push notifications.
class RegisterForPushCommand final : public AbstractAuditChange {
public:
    RegisterForPushCommand(proto::DeviceType deviceType, std::string token);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    proto::DeviceType _deviceType;
    std::string _token;
};

} // namespace tarrowind
