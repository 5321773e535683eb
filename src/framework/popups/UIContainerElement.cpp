/*
 * Connects the buttons under an element to commands by object name. Awake lets the subclass
 * register commands, and Start subscribes to the buttons before running FillUIElementsInfo. A tap
 * reaches EventWorker with the button's name, which is looked up in Commands. The colliders list
 * holds the buttons that this element itself switches on and off.
 */
#include "framework/popups/UIContainerElement.h"

#include "framework/base/IPopupSounds.h"
#include "framework/popups/UIEventRaiser.h"
#include "framework/popups/UIManager.h"

#include <algorithm>

void UIContainerElement::EnableInput(UiElementType /*type*/)
{
    // With two popups open, closing one still leaves a top popup, so the buttons stay off until
    // the last has gone.
    if (!UIManager->GetTopPopup())
        SetCollidersEnabled(true);
}

void UIContainerElement::DisableInput(UiElementType /*type*/)
{
    SetCollidersEnabled(false);
}

void UIContainerElement::CalculateLastDepthValue()
{
    if (Type == UiElementType::LoadingBar)
        return;
    // Starting from 0 keeps negative depths from counting. Depths of -1, 1.4 and 2.6 give 3, as
    // each is rounded before the comparison.
    LastDepthValue = 0;
    for (const QQuickItem* item : SceneObject()->findChildren<QQuickItem*>())
        LastDepthValue = std::max(LastDepthValue, qRound(item->z()));
}

void UIContainerElement::AddCommand(const Button* button, Callback<> action)
{
    if (button)
        AddCommand(button->objectName(), std::move(action));
}

void UIContainerElement::AddCommand(const QString& buttonName, Callback<> action)
{
    Q_ASSERT_X(!buttonName.isEmpty(), metaObject()->className(), "a button with a command needs an object name");
    // Assignment replaces an earlier command of the same name, so the last registration wins, and
    // buttons that share a name share one command.
    Commands[buttonName] = std::make_shared<SimpleActionClickCommand>(std::move(action));
}

void UIContainerElement::AddClickCommand(const Button* button, Callback<> action)
{
    const auto clickAndAct = [action = std::move(action)] {
        PlayPopupSound(ListUIEffectType::ButtonClick3);
        action();
    };
    AddCommand(button, {this, clickAndAct});
}

void UIContainerElement::Awake()
{
    PreInit();
    InitUIHandlers();
}

void UIContainerElement::Start()
{
    Subscribe();
    FillUIElementsInfo();
}

void UIContainerElement::OnDestroy()
{
    Commands.clear();
    colliders.clear();
}

void UIContainerElement::Subscribe()
{
    for (const Ref<Button>& button : ComponentsUnder<Button>(SceneObject())) {
        UIEventRaiser* raiser = nullptr;
        for (QObject* child : button->children())
            raiser = raiser ? raiser : dynamic_cast<UIEventRaiser*>(child);
        // A button that has its raiser is switched on and off by the element that gave it one.
        if (!raiser) {
            // The button becomes the raiser's parent and deletes it along with itself.
            raiser = new UIEventRaiser(button);
            colliders.push_back(button);
        }
        raiser->Click.Subscribe(this, &UIContainerElement::EventWorker);
    }
}

void UIContainerElement::EventWorker(QObject* /*sender*/, const UIEventArgs& args)
{
    // A copy, since the command may close the element and so empty the table.
    if (const auto entry = Commands.find(args.Info); entry != Commands.end())
        std::shared_ptr(entry->second)->Execute();
}

void UIContainerElement::SetCollidersEnabled(bool enabled)
{
    // Walks a copy, so the loop stays valid if switching a button changes the list.
    for (const Ref<Button>& button : std::vector(colliders)) {
        if (button)
            button->SetColliderEnabled(enabled);
    }
}

#include "moc_UIContainerElement.cpp"
