/*
 * Lets a test check the order of navigator hooks across several screens, since screens given the
 * same log append to one list, each line led by the screen's own name.
 */
#pragma once

#include "Orvane/screens/controllers/RVOLockableViewControllerBase.h"
#include "UIToolKit/Views.h"

namespace orvane {

/// A screen of one colour that notes its navigator hooks, as "name willAdd", in a log that the test keeps.
template <class Base = ViewControllerBase>
class RecordingScreen : public Base {
public:
    RecordingScreen(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                    ViewControllerSetupContext context, std::string name, std::vector<std::string>& log,
                    NSColor color = NSColor::gray())
        : Base(std::move(sharedServices), std::move(localCache), std::move(context)), name_(std::move(name)), log_(log),
          color_(color) {}

    // None of these four overrides calls Base, so whatever a chosen Base does in the same hooks
    // does not run here.
    void willAddToNavigator() override { note("willAdd"); }
    void screenTransitionDidEnd() override { note("didEnd"); }
    void willRemoveFromNavigator() override { note("willRemove"); }
    void didRemoveFromNavigator() override { note("didRemove"); }

protected:
    void loadView() override {
        const auto view = views::make();
        view->layer()->setBackgroundColor(color_);
        // Base is a template parameter, so its members are found only through this->.
        this->setView(view);
    }

private:
    void note(std::string_view hook) { log_.push_back(name_ + " " + std::string(hook)); }

    std::string name_;
    // Held by reference: the log must outlive the screen, including a removal hook that comes
    // late.
    std::vector<std::string>& log_;
    NSColor color_;
};

} // namespace orvane
