#pragma once
// Features: optional parts of the game, bound into a context while it installs its bindings.
//
//     class MissionsFeature : public Zelmo::FeatureBase {
//         bool IsAvailable() override { return settings.MissionsEnabled; }
//         void OnFeatureEnabled() override {
//             Context().BindController<MissionsController>();
//             RegisterPopup<MissionsPopupController>("Missions");
//         }
//     };
//     context.BindFeature<MissionsFeature>();   // in InstallBindings
//
// BindFeature constructs the feature, sets its context, calls OnFeatureBinded, keeps it in the context's
// list, then OnFeatureEnabled when IsAvailable, else OnFeatureDisabled. Each hook runs once.
#include <stdexcept>
#include <string>

namespace Zelmo {

class ContextBase;

class AbstractFeature {
public:
    virtual ~AbstractFeature() = default;

    ContextBase& Context() const {
        if (!_context) throw std::logic_error("feature used before it was bound to a context");
        return *_context;
    }
    void SetContext(ContextBase& context) { _context = &context; }

    virtual void OnFeatureBinded() {}
    virtual void OnFeatureDisabled() {}
    virtual void OnFeatureEnabled() = 0;
    virtual bool IsAvailable() { return true; }

private:
    ContextBase* _context = nullptr;
};

}  // namespace Zelmo
