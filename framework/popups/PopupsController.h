#pragma once
// The popup manager: one queue whose front is the current popup.
//
//     context.BindInstance(popupsData);                          // PopupsControllerData, filled while binding
//     context.Bind<IPopupsManager, PopupsController>();          // created at initialisation
//     popups.ShowPopup("Win", data);                             // waits behind the queued popups
//     popups.ShowPopupAdditive("AdLoader");                      // shows at once over the open one
//     if (popups.IsEmpty()) ...                                  // nothing queued or open
//
// Every show, hide and hidden moment is dispatched as PopupsEvents::Show, Hide and Hidden with the name.
// One popup of a name is queued at a time, so a second request in the same frame opens nothing more. The
// queue advances after every request, after every OnHidden and once a frame.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/AbstractPopupController.h"
#include "framework/popups/IPopupsManager.h"
#include "framework/popups/PopupsControllerData.h"

#include <list>
#include <map>
#include <set>
#include <string>

namespace Zelmo {

class PopupsController : public Controller, public IPopupsManager, public IUpdatable {
public:
    explicit PopupsController(PopupsControllerData& popupsData) : _popupsData(popupsData) {}

    void Clear() override;
    void ShowPopup(const std::string& type, std::any data = {}) override;
    void ShowPopupAdditive(const std::string& type, std::any data = {}) override;
    bool IsEmpty() const override { return _activePopups.empty(); }
    void Update(float deltaTime) override { UpdatePopupsQueue(); }

    /// The popup created for a name, or null.
    AbstractPopupController* FindPopup(const std::string& type) const;

protected:
    void OnInitialized() override;

private:
    void Request(const std::string& type, std::any data, bool atFront);
    void UpdatePopupsQueue();
    void OnPopupShow(std::string type);
    void OnPopupHide(std::string type);
    void OnPopupHidden(std::string type);

    PopupsControllerData& _popupsData;
    std::map<std::string, AbstractPopupController*> _popups;
    std::set<std::string> _activePopups;
    std::list<AbstractPopupController*> _popupsQueue;
};

}  // namespace Zelmo
