// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/activation_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanex {
namespace {

// A desktop sequence: the windows of the program in the order they became active, with the
// Activate decisions it must produce. Message boxes and other applications never appear:
// the platform reports them as activations of windows that are not the program's.
struct Step {
    enum Kind { Activated, Unloaded } kind;
    const char* window;
    bool activate;  // expected decision for Activated
};

void play(const std::vector<Step>& steps) {
    ActivationRule rule;
    int n = 0;
    for (const auto& step : steps) {
        ++n;
        if (step.kind == Step::Unloaded) {
            rule.window_unloaded(step.window);
        } else {
            EXPECT_EQ(rule.window_activated(step.window), step.activate)
                << "step " << n << ": " << step.window;
        }
    }
}

TEST(ActivationRule, FirstShowingActivates) {
    play({{Step::Activated, "Form4", true}});
}

TEST(ActivationRule, MessageBoxClosingIsNoActivation) {
    // RUN shows a message box: the box takes activation, then Form4 gets it back.
    play({{Step::Activated, "Form4", true}, {Step::Activated, "Form4", false}});
}

TEST(ActivationRule, ReturningFromAnotherApplicationIsNoActivation) {
    play({{Step::Activated, "Form4", true},
          // the user works in another program, then clicks Form4 again
          {Step::Activated, "Form4", false}});
}

TEST(ActivationRule, SecondWindowOfTheProgramClosing) {
    play({{Step::Activated, "Form4", true},
          {Step::Activated, "Form9", true},    // picture window opens in front
          {Step::Unloaded, "Form9", false},    // its close box
          {Step::Activated, "Form4", true}});  // Form4 comes back: redraw
}

TEST(ActivationRule, SwitchingBetweenProgramWindows) {
    play({{Step::Activated, "Form4", true},
          {Step::Activated, "Form9", true},
          {Step::Activated, "Form4", true},
          {Step::Activated, "Form4", false},
          {Step::Activated, "Form9", true}});
}

TEST(ActivationRule, ReloadedWindowActivatesAgain) {
    // BACK to TOP unloads Form4 and shows the menu; the menu's button reloads Form4.
    play({{Step::Activated, "Form4", true},
          {Step::Unloaded, "Form4", false},
          {Step::Activated, "Form1", true},
          {Step::Unloaded, "Form1", false},
          {Step::Activated, "Form4", true}});
}

TEST(ActivationRule, UnloadingAnotherWindowKeepsTheActiveOne) {
    play({{Step::Activated, "Form4", true},
          {Step::Unloaded, "Form9", false},
          {Step::Activated, "Form4", false}});
}

}  // namespace
}  // namespace morvanex
