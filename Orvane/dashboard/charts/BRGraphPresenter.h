#pragma once

#include "Orvane/dashboard/charts/BRGraphPresenterProtocol.h"

namespace orvane {

/// What both kinds of chart layer share: the series, the delegate and the reading of styles through it.
template <class Layer>
class BRGraphPresenter : public Layer, public BRGraphPresenterProtocol {
public:
    BRGraphData& data() override {
        if (!data_) {
            data_ = make<BRGraphData>();
            data_->setObserver(static_cast<BRGraphPresenterProtocol*>(this));
        }
        return *data_;
    }
    BRGraphPresenterDelegate* presenterDelegate() const override { return presenterDelegate_.get(); }
    void setPresenterDelegate(Weak<BRGraphPresenterDelegate> delegate) override {
        presenterDelegate_ = std::move(delegate);
    }
    CALayer& presenterLayer() override { return *this; }

protected:
    /// Empty without a delegate.
    std::any styleValue(const BRGraphStyleAttributeName& key) {
        BRGraphPresenterDelegate* delegate = presenterDelegate();
        return delegate ? delegate->styleValue(*this, key) : std::any();
    }
    std::optional<NSColor> colorStyle(const BRGraphStyleAttributeName& key) { return graphStyleColor(styleValue(key)); }

private:
    Ref<BRGraphData> data_;
    Weak<BRGraphPresenterDelegate> presenterDelegate_;
};

} // namespace orvane
