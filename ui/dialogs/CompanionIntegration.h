#pragma once
// The link between the editor and the companion program, as the preferences switch it:
// whether the companion can be linked at all, whether it is, whether a present link must
// be made again (it names another editor), and making or removing it.
class CompanionIntegration {
public:
    virtual ~CompanionIntegration() = default;
    virtual bool IsCompanionAvailable() const = 0;
    virtual bool IsCompanionIntegrated() const = 0;
    virtual bool IsCompanionIntegrationStale() const = 0;
    // True on success.
    virtual bool SetCompanionIntegration(bool on) = 0;
};
