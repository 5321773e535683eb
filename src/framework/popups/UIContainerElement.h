#pragma once

#include "framework/base/BehaviourHelper.h"
#include "framework/popups/ICommandUI.h"
#include "framework/popups/UiElementType.h"
#include "platform/ui/Button.h"

#include <map>

struct UIEventArgs;

/// The base of every screen root and popup. A tap on a button under it runs the command that is registered under the
/// button's object name. Buttons are taken up at the first frame; one that is made later needs its own subscription.
class UIContainerElement : public BehaviourHelper
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Lets the buttons take taps again, unless a popup is open.
    virtual void EnableInput(UiElementType type);
    virtual void DisableInput(UiElementType type);

    void CalculateLastDepthValue();

    /// The kind of popup, or None for a screen.
    UiElementType Type = UiElementType::None;
    /// The largest depth of anything under the element, after CalculateLastDepthValue.
    int LastDepthValue = 0;

protected:
    virtual void PreInit() {}
    /// Runs at creation.
    virtual void InitUIHandlers() = 0;
    /// Runs at the first frame, when whoever opened the element has set it up.
    virtual void FillUIElementsInfo() = 0;

    /// Registers what a button does: `AddCommand(BtnShop, {this, &Menu::OpenShop})`. A null button is passed over.
    void AddCommand(const Button* button, Callback<> action);
    void AddCommand(const QString& buttonName, Callback<> action);
    /// The same for a button that plays the usual click first.
    void AddClickCommand(const Button* button, Callback<> action);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::map<QString, std::shared_ptr<ICommandUI>> Commands;

private:
    void Subscribe();
    void EventWorker(QObject* sender, const UIEventArgs& args);
    void SetCollidersEnabled(bool enabled);

    std::vector<Ref<Button>> colliders;
};
