#pragma once

#include "host/Halvex/models/HXTableSelectableItemProtocol.h"
#include "host/Halvex/reactive/Observable.h"

namespace orvane {

/// A row with a check box that carries a value of the host's, off at first.
template <class T>
class HXTableSelectableItem final : public Object, public HXTableSelectableItemProtocol {
public:
    using State = HXTableSelectableItemsOverAllSelectionStates;

    explicit HXTableSelectableItem(T data) : data_(std::move(data)) {}

    const T& data() const { return data_; }

    Ref<RxObservable<State>> selectionState() const override { return state_; }
    bool isSelected() const override { return state_->value() == State::on; }
    void setSelected(bool isSelected) override { state_->assign(isSelected ? State::on : State::off); }

private:
    T data_;
    Ref<Observable<State>> state_ = make<Observable<State>>(State::off);
};

} // namespace orvane
