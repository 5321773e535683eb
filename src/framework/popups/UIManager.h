#pragma once

#include "framework/popups/PopupBase.h"

/// Opens and closes popups, and keeps the dark backdrop behind them.
class UIManager : public BehaviourHelper, public SingleInstance<UIManager>, public IInitializable
{
public:
    /// Forgets every popup, finds the root that popups are shown under, and notes the kinds of which one may be open.
    void Initialize() override;

    /// Opens a popup from its kind's template. Set it up in the same frame: it fills itself in the next.
    /// Null when the kind has no template.
    template <class T = PopupBase>
    T* CreateNewUIElement(UiElementType type, bool addDarkBackground = true)
    {
        return dynamic_cast<T*>(Open(type, addDarkBackground));
    }

    /// Takes up a popup that exists already.
    template <class T = PopupBase>
    T* AddNewUIElement(UiElementType type, PopupBase* element, bool addDarkBackground = true)
    {
        return dynamic_cast<T*>(Adopt(type, element, addDarkBackground));
    }

    /// The first open popup that is a T, or null.
    template <class T>
    T* GetUiElement() const
    {
        for (PopupBase* popup : OpenPopups()) {
            if (auto* match = dynamic_cast<T*>(popup))
                return match;
        }
        return nullptr;
    }

    /// The last popup opened that lies deeper than the first, else the first; null when none is open.
    PopupBase* GetTopPopup() const;
    PopupBase* GetLoadingPopup() const { return FindOpen(UiElementType::LoadingBar); }
    bool IsOpenedPopups() const { return !OpenPopups().empty(); }
    bool HaveUIElements() const { return IsOpenedPopups(); }

    /// Destroys a popup at once. With `force` the backdrop goes too, whatever else is open.
    void RemoveElement(UIContainerElement* element, bool force = false, const Callback<>& onClose = {});
    /// Forgets the popups that went with the last scene.
    void ClearUIElementCollection();

    QObject* InstantiateUiElement(UiElementType type) const;
    QQuickItem* GetRootParent() const;
    /// Fades a scene object in.
    void OpenAnimation(QObject* object, double endValueAlpha);
    void NormalizeDarkAlphaObjectDepth(int depth);

    /// Lifts every T under `object` above a depth, keeping their order among themselves.
    template <class T>
    static void IncreaseDepthInChildrenByType(QObject* object, int previousMaxDepth)
    {
        if (!object)
            return;
        for (T* widget : object->findChildren<T*>())
            widget->setZ(previousMaxDepth + widget->z() + MinUiElementsDepthDiff);
    }

    void OnPopupOpened(UiElementType type) { PopupOpened.Raise(type); }
    void OnPopupClosed(UiElementType type) { PopupClosed.Raise(type); }

    Event<UiElementType> PopupOpened;
    Event<UiElementType> PopupClosed;

    static constexpr int MinUiElementsDepthDiff = 2;

private:
    /// Kinds of which at most one may be open.
    void InitUniqueElementTypes() { _uniqueElemetTypes = {UiElementType::Pause}; }

    std::vector<PopupBase*> OpenPopups() const;
    PopupBase* FindOpen(UiElementType type) const;
    PopupBase* FindUnique(UiElementType type) const;
    PopupBase* Open(UiElementType type, bool addDarkBackground);
    PopupBase* Adopt(UiElementType type, PopupBase* element, bool addDarkBackground);
    void Append(PopupBase* popup, bool addDarkBackground);

    std::vector<Ref<PopupBase>> _uiParentElements;
    std::vector<UiElementType> _uniqueElemetTypes;
    Ref<QObject> _darkAlphaObj;
    /// The root of the scene that was shown when the manager started.
    Ref<QQuickItem> rootParent;
};
