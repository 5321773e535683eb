#include "framework/popups/UIManager.h"

#include "framework/base/IScreenAnalytics.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

#include <algorithm>

namespace {

constexpr double DARK_ALPHA_VALUE = 0.86;
constexpr double FadeSeconds = 0.25;

} // namespace

PopupBase* UIManager::GetTopPopup() const
{
    // Only the popups that still stand count: with a gone one first, the others would answer to no back key.
    const std::vector<PopupBase*> popups = OpenPopups();
    if (popups.empty())
        return nullptr;
    const qreal firstDepth = popups.front()->Item()->z();
    const auto deeper =
        std::find_if(popups.rbegin(), popups.rend(), [&](PopupBase* popup) { return popup->Item()->z() > firstDepth; });
    return deeper == popups.rend() ? popups.front() : *deeper;
}

void UIManager::RemoveElement(UIContainerElement* element, bool force, const Callback<>& onClose)
{
    auto* popup = dynamic_cast<PopupBase*>(element);
    if (!IsAlive(popup))
        return;

    const UiElementType type = popup->Type;
    std::erase_if(_uiParentElements, [popup](const Ref<PopupBase>& each) { return each.Get() == popup; });
    Destroy(popup->SceneObject());
    if (force || !IsOpenedPopups())
        Destroy(_darkAlphaObj);
    OnPopupClosed(type);
    onClose();
}

void UIManager::ClearUIElementCollection()
{
    std::erase_if(_uiParentElements, [](const Ref<PopupBase>& each) { return !each; });
}

QObject* UIManager::InstantiateUiElement(UiElementType type) const
{
    return Templates::Instance().Instantiate(UiConstants::TemplatePath(type), GetRootParent());
}

void UIManager::Initialize()
{
    _uiParentElements.clear();
    _uniqueElemetTypes.clear();
    rootParent = Stage::Instance().UiRoot();
    InitUniqueElementTypes();
}

QQuickItem* UIManager::GetRootParent() const
{
    // Each scene has a root of its own, so the one found at start serves only while its scene lasts.
    return rootParent ? rootParent.Get() : Stage::Instance().UiRoot();
}

void UIManager::OpenAnimation(QObject* object, double endValueAlpha)
{
    Animate(object, "opacity", endValueAlpha, FadeSeconds).From(0.0);
}

void UIManager::NormalizeDarkAlphaObjectDepth(int depth)
{
    if (_darkAlphaObj)
        _darkAlphaObj->setProperty("z", depth - 1);
}

std::vector<PopupBase*> UIManager::OpenPopups() const
{
    std::vector<PopupBase*> popups;
    for (PopupBase* popup : _uiParentElements) {
        if (popup)
            popups.push_back(popup);
    }
    return popups;
}

PopupBase* UIManager::FindOpen(UiElementType type) const
{
    const std::vector<PopupBase*> popups = OpenPopups();
    const auto popup = std::ranges::find(popups, type, &PopupBase::Type);
    return popup == popups.end() ? nullptr : *popup;
}

PopupBase* UIManager::FindUnique(UiElementType type) const
{
    return std::ranges::count(_uniqueElemetTypes, type) > 0 ? FindOpen(type) : nullptr;
}

PopupBase* UIManager::Open(UiElementType type, bool addDarkBackground)
{
    PlayPopupSound(ListUIEffectType::ButtonClick2);
    if (PopupBase* open = FindUnique(type))
        return open;

    QObject* object = InstantiateUiElement(type);
    auto* popup = GetComponent<PopupBase>(object);
    if (object)
        OpenAnimation(object, 1);
    if (popup) {
        popup->Type = type;
        Append(popup, addDarkBackground);
    }
    if (auto* analytics = TryResolve<IScreenAnalytics>())
        analytics->ShowPopup(type);
    OnPopupOpened(type);
    // The popup made, and not the last one open: for a kind without a template that would be the popup opened before
    // it, which the caller would then set up as another. Nor is it bound in the container, where nothing looks a popup
    // up and each opening would only add one more binding.
    return popup;
}

PopupBase* UIManager::Adopt(UiElementType type, PopupBase* element, bool addDarkBackground)
{
    if (PopupBase* open = FindUnique(type))
        return open;

    if (element) {
        SetParent(element->SceneObject(), GetRootParent());
        element->Type = type;
        if (type != UiElementType::LoadingBar)
            Append(element, addDarkBackground);
    }
    OnPopupOpened(type);
    return element;
}

void UIManager::Append(PopupBase* popup, bool addDarkBackground)
{
    _uiParentElements.emplace_back(popup);
    if (addDarkBackground && !_darkAlphaObj) {
        _darkAlphaObj = InstantiateUiElement(UiElementType::DarkAlpha);
        OpenAnimation(_darkAlphaObj, DARK_ALPHA_VALUE);
    }
}
