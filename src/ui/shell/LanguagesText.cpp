/*
 * Sets the label's font by whether the language is Vietnamese, and in LanguagesText then
 * translates the text too. Without a flow controller the label stays untouched.
 */
#include "ui/shell/LanguagesText.h"

#include "data/DataManager.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Util.h"
#include "ui/shell/GameShell.h"

void LanguagesFontNumber::Enabled() {
    if (!GameShell::Current()) return;
    Label& text = Owner().Get<Label>();
    text.SetFont(Util::isVietnamese() ? GameShell::FontVietnamese() : GameShell::FontEnglish());
    // Both fonts have the same metrics, so one alignment centres both languages.
    if (!isNotChangAlignment) text.SetAlignment(Anchor::Centre);
}

void LanguagesText::Enabled() {
    if (!GameShell::Current()) return;
    LanguagesFontNumber::Enabled();
    Label& text = Owner().Get<Label>();
    // The text that the label shows at this moment is itself what gets looked up.
    text.SetText(Translate(text.Text()));
}
