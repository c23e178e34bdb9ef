/*
 * Registers the outside services with the context one by one, handing each over as an existing
 * object instead of letting the context build it. A small template helper takes the binding key
 * from the static type of each reference.
 */
#include "game/services/infra/PlatformBindings.h"

#include "framework/core/ContextBase.h"
#include "platform/LocalServices.h"

namespace Game {

namespace {
// Interface is deduced from the argument, so the type an accessor is declared to return becomes
// the key that constructors must ask for. Changing that return type changes the key.
template <class Interface>
void Bind(Zelmo::ContextBase& context, Interface& service) {
    context.BindInstance<Interface, Interface>(service);
}
}  // namespace

void BindPlatformServices(Zelmo::ContextBase& context, qv::platform::LocalServices& services) {
    Bind(context, services.Ads());
    Bind(context, services.AudioAdvertising());
    Bind(context, services.GetAnalytics());
    Bind(context, services.GetAttribution());
    Bind(context, services.Push());
    Bind(context, services.GetConsent());
    Bind(context, services.Remote());
    Bind(context, services.Boards());
    Bind(context, services.GetStore());
    Bind(context, services.Review());
    Bind(context, services.GetNetwork());
    Bind(context, services.GetHaptics());
    Bind(context, services.Device());
    Bind(context, services.GetBrowser());
}

}  // namespace Game
