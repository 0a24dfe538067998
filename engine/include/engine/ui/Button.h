#pragma once
// A push button: its onClick listeners run when a press is released over it (or when `tap NAME`
// presses it from a script).

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Behaviour<Button, Selectable> {
public:
    Button() = default;

    UiEvent<>& onClick() { return onClick_; }

protected:
    void clicked() override { onClick_.invoke(); }

private:
    UiEvent<> onClick_;
};

}  // namespace engine::ui
