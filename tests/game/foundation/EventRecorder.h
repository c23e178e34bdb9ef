#pragma once
// A controller that writes the events a test watches into its journal, as "Name" or "Name value".
#include "framework/core/Controller.h"
#include "tests/framework/core/ContextFixture.h"

#include <fmt/format.h>

#include <string>

namespace Game::test::foundation {

class EventRecorder : public Zelmo::Controller {
public:
    explicit EventRecorder(Zelmo::testing::Journal& journal) : _journal(journal) {}

    void Watch(const Zelmo::ZelmoEvent<>& event, std::string name) {
        AddListener(event, {this, [this, name] { _journal.Add(name); }});
    }
    /// `show` turns the payload into text.
    template <class T, class F>
    void Watch(const Zelmo::ZelmoEvent<T>& event, std::string name, F show) {
        AddListener(event, Zelmo::Callback<T>(this, [this, name, show](const T& value) { _journal.Add(name + " " + show(value)); }));
    }

private:
    Zelmo::testing::Journal& _journal;
};

}  // namespace Game::test::foundation
