/*
 * Each call makes a new dialog, fills it with localized texts and hands it its own ClosePopup as a
 * handler, so the caller need not close it.
 */
#include "services/server/ConnectionError.h"

#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "services/localization/LocalizationManager.h"

void ShowConnectionError()
{
    const LocalizationManager& texts = LocalizationManager::Instance();
    auto* dialog = UIManager::Instance().CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    dialog->Initilized(texts.GetString("connectionerror"), texts.GetString("Warning"), texts.GetString("ok"), {},
                       {dialog, &PopupDialog::ClosePopup}, {}, false);
}
