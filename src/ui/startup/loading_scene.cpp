/*
 * Runs the first screen: asks for consent to the terms if none is stored, then loads the main
 * scene behind a progress bar. Awake builds the widgets that Start connects, and both paths end in
 * Loading.
 */
#include "ui/startup/loading_scene.h"

#include "engine/gui/button.h"
#include "engine/scene/scene_loader.h"
#include "engine/store/player_prefs.h"
#include "state/player_prefs_saves.h"
#include "ui/web_links.h"

namespace muster {

void LoadingScene::Awake() {
    PlayerPrefs_Saves::CreateTermsAccepted();
    LayOut(*this);
}

void LoadingScene::Start() {
    terms_Btn->onClick.Add(OpenTermsOfUse);
    privacy_Btn->onClick.Add(OpenPrivacyPolicy);
    ok_Btn->onClick.Add([this] { AcceptTerms(); });
    PlayerPrefs_Saves::LoadTermsAccepted() ? Loading() : SetTermsPanel(true);
}

void LoadingScene::SetTermsPanel(bool state) {
    termsPanel->SetActive(state);
}

void LoadingScene::AcceptTerms() {
    PlayerPrefs_Saves::SaveTermsAccepted(true);
    // Saved before loading starts, so that quitting during the load does not bring the question
    // back.
    PlayerPrefs::Save();
    SetTermsPanel(false);
    Loading();
}

void LoadingScene::Loading() {
    loadingPanel->SetActive(true);
    StartRoutine(Loading_CR());
}

Routine LoadingScene::Loading_CR() {
    const auto load = GetWorld().System<SceneLoader>().LoadAsync("~MainScene", LoadMode::Single);
    while (!load->isDone) {
        loadingBar->fillAmount = load->progress;
        // Waiting a frame lets the bar be drawn between two readings.
        co_await NextFrame();
    }
}

}  // namespace muster
