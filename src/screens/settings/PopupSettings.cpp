/*
 * Runs the settings popup: its switches, its buttons and the ways out to themes, rules, support
 * and the games service. FillUIElementsInfo attaches the sign-in component first, because sounds,
 * service screens and the support button all ask it whether a sign-in is pending. Plain on/off
 * settings run from one table, while the cloud switch has its own handler, since turning it on
 * starts a sign-in instead of just writing a value. Questions to the player go through Ask, which
 * closes its dialog before it carries on.
 */
#include "screens/settings/PopupSettings.h"

#include "data/files/FailedSaves.h"
#include "data/progress/LevelsStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/InternetReachabilityController.h"
#include "framework/navigation/NavigationService.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "framework/widgets/UISwitcher.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "platform/engine/Stage.h"
#include "platform/ports/ICrashReports.h"
#include "platform/ports/IDevice.h"
#include "platform/storage/Configuration.h"
#include "screens/rules/RulesNavigationArgs.h"
#include "screens/settings/SupportMail.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"
#include "services/consent/PlatformConsent.h"
#include "services/games/GameServiceManager.h"
#include "services/links/DeepLinksManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/server/ConnectionError.h"

namespace {

// Holds accessors instead of values, so a setting is read at the moment of the click and never
// from a stale copy.
struct Setting
{
    const char* Row;
    bool (*Get)();
    void (*Set)(bool);
};

// BindSwitches binds a new row without further code, but the scene must hold an object of that
// name with a UISwitcher under it.
constexpr Setting Settings[] = {
    {"SwitchMusic", AppSettings::IsMusicOn, AppSettings::SetIsMusicOn},
    {"SwitchVibro", AppSettings::IsVibroOn, AppSettings::SetIsVibroOn},
    {"SwitchShowMove", AppSettings::IsShowMove, AppSettings::SetIsShowMove},
    {"SwitchShowHint", AppSettings::IsShowHint, AppSettings::SetIsShowHint},
    {"SwitchCaptured", AppSettings::IsCapturedChess, AppSettings::SetIsCapturedChess},
    {"Switch3D", AppSettings::Is3D, AppSettings::SetIs3D},
    {"SwitchHideComplete", AppSettings::IsHideComplete, AppSettings::SetIsHideComplete},
};
// Kept out of the table because its flip also records a wish to sign in and needs the network.
constexpr auto CloudRow = "SwitchCloud";

} // namespace

void PopupSettings::FillUIElementsInfo()
{
    // Must come before any handler can run: PlayButtonSound, OpenServiceScreen and OnBtnSupport
    // use this pointer without a null check.
    _signIn = AddComponent<SignInWait>(SceneObject());
    BindButtons();
    if (AppSettings::IsGameServiceAuth())
        UIBadge::SetViewBadge(UIBadge::BadgeType::Login);
    _hideCloudObjects->setVisible(RemoteConfig->GetValueBool("_enable_cloud"));
    _testButtons->setVisible(DebugLogger::IsDevelopmentBuild());
    // With no address configured the mail link would have no recipient, so the button is disabled.
    _btnSupport->setEnabled(!Resolve<Configuration>().SupportMail.isEmpty());
    BindSwitches();
}

void PopupSettings::BindButtons()
{
    const auto bind = [this](const char* button, auto action) { AddCommand(button, {this, action}); };

    bind("BtnThemesBoard", &PopupSettings::OnThemesBoard);
    bind("BtnThemesPiece", &PopupSettings::OnThemesPiece);
    bind("BtnLanguage", &PopupSettings::OnBtnLanguage);
    bind("BtnStatistic", &PopupSettings::OnStatistic);
    bind("BtnAchievements", &PopupSettings::OnAchievements);
    bind("BtnHelp", &PopupSettings::OnHelp);
    bind("BtnAds", &PopupSettings::OnBtnAds);
    bind("BtnSupport", &PopupSettings::OnBtnSupport);
    bind("BtnDeepLink", &PopupSettings::OnBtnDeepLink);
    bind("BtnNonFatal", &PopupSettings::OnBtnNonFatal);
    bind("BtnCrash", &PopupSettings::OnBtnCrash);
}

void PopupSettings::BindSwitches()
{
    for (const Setting& setting : Settings) {
        // With music on, a click on SwitchMusic writes false, then redraws the switch from the
        // setting itself, so it shows what was stored and not what was asked for. The sound comes
        // last and reads the new state: turning music off is silent, turning it on is heard.
        const auto flip = [this, setting] {
            setting.Set(!setting.Get());
            // The notice of a failed save may have gone long ago, and this change is lost with the others.
            FailedSaves::Instance().Remind(FailedSaves::What::Settings);
            SwitchNamed(setting.Row).UpdateState(setting.Get());
            PlayButtonSound(0);
        };
        // This first call sets the opening state and hands over the click handler; the update
        // inside the handler passes the state alone.
        SwitchNamed(setting.Row).UpdateState(setting.Get(), /*fast=*/true, {this, flip});
    }
    SwitchNamed(CloudRow).UpdateState(AppSettings::IsGameServiceAuth(), /*fast=*/true,
                                      {this, &PopupSettings::OnCloudSwitch});
}

UISwitcher& PopupSettings::SwitchNamed(const char* name) const
{
    // The first switcher under the named object is taken, so the name must exist in this popup's
    // scene.
    return *ComponentsUnder<UISwitcher>(FindByName(SceneObject(), name)).at(0);
}

// The wanted state is the opposite of the stored one and is shown at once. Off is written to the
// settings here and ends the matter. On is not written here: the wish is recorded and the games
// service is left to start.
void PopupSettings::OnCloudSwitch()
{
    UIBadge::SetViewBadge(UIBadge::BadgeType::Login);
    const bool isOn = !AppSettings::IsGameServiceAuth();
    SwitchNamed(CloudRow).UpdateState(isOn);
    PlayButtonSound(0);
    if (!isOn) {
        AppSettings::SetIsGameServiceAuth(false);
        return;
    }

    // Recorded before the network check, so the wish is noted even when the player is offline and
    // only gets the connection error.
    SignInWait::RecordWish();
    if (InternetReachabilityController::IsAvalible())
        GameServiceManager::Instance().Initialized();
    else
        ShowConnectionError();
}

// The index is cast straight to the effect enum, so it must be a valid value of it. The buttons
// that open other popups call PlayPopupSound directly and skip both conditions.
void PopupSettings::PlayButtonSound(int index) const
{
    if (!_signIn->IsPending() && AppSettings::IsMusicOn())
        PlayPopupSound(static_cast<ListUIEffectType>(index));
}

void PopupSettings::OnBtnLanguage()
{
    PlayPopupSound(ListUIEffectType::ButtonClick2);
    UIManager->CreateNewUIElement(UiElementType::PopupLockit);
}

void PopupSettings::OnThemesBoard()
{
    OpenThemes(UIBadge::BadgeType::ThemesBoard, UiElementType::PopupThemesBoard);
}

void PopupSettings::OnThemesPiece()
{
    OpenThemes(UIBadge::BadgeType::ThemesPiece, UiElementType::PopupThemesPiece);
}

void PopupSettings::OpenThemes(UIBadge::BadgeType badge, UiElementType list)
{
    PlayPopupSound(ListUIEffectType::ButtonClick2);
    UIBadge::SetViewBadge(badge);
    UIManager->CreateNewUIElement(list);
}

// Outside a running game the rules open at once. Inside one, the player is asked first, and the
// yes handler settles the level's progress before it navigates.
void PopupSettings::OnHelp()
{
    const GameManager* match = GameManager::Instance();
    // The null test must stay first, as there may be no match; a match also counts only while the
    // game scene is the active one.
    if (!match || Stage::Instance().ActiveSceneName() != GameNavigationArgs::GameSceneName) {
        OpenRules();
        return;
    }

    // Taken by value and copied into the handler below, so the answer does not depend on the match
    // object still being there.
    const LevelData level = match->LevelData();
    // Decides both the wording and the outcome: a Free game gets the second text and keeps its
    // progress, while an unfinished puzzle of another type gets the first text and is reset.
    const bool isKept = level.LevelType == LevelTargetEnum::Free || level.LevelType == LevelTargetEnum::Custom;
    const auto leave = [this, level, isKept] {
        // A solved puzzle that is being played again keeps its win.
        LevelsStorage& storage = LevelsStorage::Instance();
        // Progress is looked up when the player says yes, not when the question is put. A level
        // without progress has nothing to reset.
        if (const LevelProgressPtr progress = storage.ProgressOf(level);
            !isKept && !level.IsCustom && progress && !progress->IsFinished())
            storage.ResetLevelProgress(level);
        OpenRules();
    };
    // A free or custom game is kept only while its saves are written.
    const QString question =
        isKept ? FailedSaves::Instance().Claim(LocalizationManager->GetString("back_game_popup_desc_2"))
               : LocalizationManager->GetString("back_game_popup_desc_1");
    Ask(question, "back_game_popup_title", "settings_leave_for_rules", {this, leave});
}

void PopupSettings::OpenRules()
{
    NavigationService->Navigate(RulesNavigationArgs());
    AnalyticsManager::Instance().StartRules();
}

void PopupSettings::OnStatistic()
{
    OpenServiceScreen(&GameServiceManager::ShowLeaderboardUI, _waiter);
}

void PopupSettings::OnAchievements()
{
    OpenServiceScreen(&GameServiceManager::ShowAchievementsUI, _waiterAchievements);
}

// The order of the checks matters: a pending sign-in swallows the click, a missing network gives
// the error, and only then is the login state asked. The waiter is used only if the player agrees
// to sign in.
void PopupSettings::OpenServiceScreen(ServiceScreen screen, ImageWaiter* waiter)
{
    if (_signIn->IsPending())
        return;
    GameServiceManager& service = GameServiceManager::Instance();
    if (!InternetReachabilityController::IsAvalible())
        ShowConnectionError();
    else if (service.IsLogin())
        (service.*screen)();
    else
        Ask(LocalizationManager->GetString("log_fb_desc"), "log_fb", "log_fb",
            {this, [this, waiter] { SignInGameService(waiter); }});
}

void PopupSettings::SignInGameService(ImageWaiter* waiter)
{
    // The login may have completed while the question was open, and then no second sign-in is
    // begun.
    if (GameServiceManager::Instance().IsLogin())
        return;
    _signIn->Begin(waiter, SignInWait::Then::ShowLeaderboard);
    // Read again after Begin, so the switch follows whatever the setting holds by then.
    SwitchNamed(CloudRow).UpdateState(AppSettings::IsGameServiceAuth());
}

void PopupSettings::OnLogin()
{
    GameServiceManager::Instance().Login();
}

void PopupSettings::OnBtnAds()
{
    // An empty error means the form closed normally. Anything else goes to the log only; the
    // player sees nothing.
    const auto onDismissed = [](const QString& error) {
        if (!error.isEmpty())
            qWarning("Error showing privacy options form with error: %s", qUtf8Printable(error));
    };
    PlatformConsent::Instance().ShowPrivacyOptionsForm({this, onDismissed});
}

void PopupSettings::OnBtnSupport()
{
    if (!_signIn->IsPending())
        Resolve<IDevice>().OpenUrl(SupportMailLink());
}

void PopupSettings::OnBtnDeepLink()
{
    DeepLinksManager::Instance().FakeLink();
    Close();
}

void PopupSettings::OnBtnCrash()
{
    // Through the handler of an unhandled fault, as a real crash would go.
    constexpr auto Message = "This is a test crash, ignore.";
    // Logged first because qFatal ends the process and nothing after it would run.
    Resolve<ICrashReports>().Log(Message);
    qFatal("%s", Message);
}

void PopupSettings::OnBtnNonFatal()
{
    Resolve<ICrashReports>().RecordError("This is a test error, ignore.");
}

// The yes button says what it does, not the box's "OK": in a game it is the one that leaves the game for the rules.
void PopupSettings::Ask(const QString& question, const QString& titleKey, const QString& yesKey,
                        const Callback<>& onYes)
{
    auto* dialog = UIManager->CreateNewUIElement<PopupDialog>(UiElementType::Dialog, /*addDarkBackground=*/false);
    // The callback is copied, since the reference may be gone by the time the player answers. The
    // dialog closes first, so whatever the callback opens does not share the screen with it.
    const auto closeAndGoOn = [dialog, onYes] {
        dialog->ClosePopup();
        onYes();
    };
    const auto text = [this](const QString& key) { return LocalizationManager->GetString(key); };
    // The question comes as finished text because OnHelp may have passed it through FailedSaves;
    // the title and the yes label are keys, translated here.
    dialog->Initilized(question, text(titleKey), text(yesKey), text("Cancel"), {dialog, closeAndGoOn},
                       {dialog, &PopupDialog::ClosePopup}, /*darkAlpha=*/true);
}

#include "moc_PopupSettings.cpp"
