#pragma once

#include <gtest/gtest.h>

#include "harness/OnlineApps.h"
#include "harness/ZumbelStandIn.h"
#include "online/AccountState.h"
#include "online/SignInFlow.h"
#include "platform/Clip.h"
#include "platform/TextField.h"
#include "shell/GameRoot.h"

#include <algorithm>
#include <memory>
#include <string>

// Drives app copies through the sign-in screen as a player would: the mode choice's online icon, taps on
// the screen's buttons and fields, typed text and the passing of time, against the harness's service.
class SignInApps : public ::testing::Test {
  protected:
    void SetUp() override {
        apps_ = std::make_unique<harness::OnlineApps>([this](auto& s) { adjust(s); });
    }
    void TearDown() override { apps_.reset(); }
    virtual void adjust(service::ServiceSettings&) {}

    harness::OnlineApps& apps() { return *apps_; }
    harness::GameApp& newApp(const std::string& tag) { return apps_->add(tag); }

    // From wherever the app is, through the mode choice's online icon into the sign-in screen.
    void enter(harness::GameApp& a) {
        a.root().screens().GoToScreen2Plus();
        a.advance(2100);
        ASSERT_TRUE(a.harness().tap("SignInIcon"));
    }
    std::string message(harness::GameApp& a) { return a.harness().textOf("OnlyTextMessageField"); }
    bool shown(harness::GameApp& a, const std::string& name) { return a.harness().isShown(name); }
    bool tap(harness::GameApp& a, const std::string& name) { return a.harness().tap(name); }
    // The first tap after step 1 empties a field; otherwise the player erases what it holds. The text
    // then goes into it.
    void type(harness::GameApp& a, const std::string& field, const std::string& text) {
        ASSERT_TRUE(tap(a, field)) << field;
        if (auto* f = a.harness().findAs<platform::TextField>(field))
            while (!f->text().empty())
                f->backspace();
        a.harness().typeText(text);
    }
    bool waitMessage(harness::GameApp& a, const std::string& text) {
        return apps_->waitFor([&] { return message(a) == text; });
    }
    // Register from the account choices with the given fields; does not wait for the answer.
    void sendRegistration(harness::GameApp& a, const std::string& name, const std::string& password,
                          const std::string& email) {
        ASSERT_TRUE(tap(a, "RegisterButton"));
        type(a, "UserNameField", name);
        type(a, "UserEmailField", email);
        type(a, "UserPasswordField", password);
        ASSERT_TRUE(tap(a, "RegisterNowButton"));
    }
    void sendLogin(harness::GameApp& a, const std::string& name, const std::string& password) {
        ASSERT_TRUE(tap(a, "LoginButton"));
        type(a, "UserNameField", name);
        type(a, "UserPasswordField", password);
        ASSERT_TRUE(tap(a, "LoginNowButton"));
    }
    // A registered player who has gone through to the lobby choice.
    void registered(harness::GameApp& a, const std::string& name) {
        enter(a);
        sendRegistration(a, name, "pass-" + name, name + "@example.org");
        ASSERT_TRUE(waitMessage(a, "Logged as: " + name)) << message(a);
    }
    std::string token(harness::GameApp& a) {
        return a.secrets().get(online::SignInFlow::kSessionTokenKey).value_or("");
    }
    std::size_t played(harness::GameApp& a, const std::string& label) {
        auto* f = testing_support::ZumbelStandIn::of(a.root().pcFigure());
        return f ? static_cast<std::size_t>(std::count(f->animations.begin(), f->animations.end(), label))
                 : 0;
    }

  private:
    std::unique_ptr<harness::OnlineApps> apps_;
};
