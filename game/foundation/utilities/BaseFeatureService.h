#pragma once
// The base of the meta features' services. Each registers itself in the shared list, which the
// characters feature walks to learn which features hand out character skins.
//
// Lifetime: the list holds pointers; a service removes itself when it is destroyed.
#include <algorithm>
#include <string>
#include <vector>

namespace Game {

class BaseFeatureService {
public:
    using List = std::vector<BaseFeatureService*>;

    explicit BaseFeatureService(List& services) : _services(services) { _services.push_back(this); }
    virtual ~BaseFeatureService() { std::erase(_services, this); }
    BaseFeatureService(const BaseFeatureService&) = delete;
    BaseFeatureService& operator=(const BaseFeatureService&) = delete;

    virtual std::string GetFeatureName() const = 0;
    virtual bool IsActive() const = 0;

private:
    List& _services;
};

}  // namespace Game
