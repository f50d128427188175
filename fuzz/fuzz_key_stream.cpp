// Streams of typed keys on both calculator windows, "m" switching between them as on screen; after every
// key the display keeps its limit and shows nothing but a number, an empty display holds no decimal point,
// and keys outside the table change nothing. After the stream the window still computes.
//
// Input bytes: a byte that is a code of the key table is that key ("12+3\r" types 1, 2, +, 3, Enter);
// 0xF0 to 0xFF take the next two bytes as any 16-bit character code; any other byte is the table's key
// at its value modulo the table's size.

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "input/calculator_window.h"

namespace {

using namespace zolt;
using zolt::fuzz::check;

struct QuietMessages final : MessageSink {
    void show(Message) override {}
};

bool looksLikeANumber(const std::string& text) {
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != ' ' && c != '-' && c != '+' && c != '.' && c != 'E') {
            return false;
        }
    }
    return digit;
}

void checkWindow(const CalculatorWindow& window) {
    const std::string text = window.text();
    check(text.size() <= displayLimit(window.kind()), "longer than the display", text);
    check(!text.empty() || !window.state().decimalPoint, "empty display with a decimal point", text);
    check(text.empty() || looksLikeANumber(text), "not a number", text);
    check(std::isfinite(window.state().result), "result register not finite", text);
    check(!window.state().accumulator || std::isfinite(*window.state().accumulator), "accumulator not finite",
          text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietMessages messages;
    CalculatorWindow standard(WindowKind::Standard, messages);
    CalculatorWindow simple(WindowKind::Simple, messages);
    CalculatorWindow* shown = &standard;
    shown->load();

    for (std::size_t i = 0; i < size; ++i) {
        char16_t code = data[i];
        if (data[i] >= 0xF0) {
            code = static_cast<char16_t>((i + 2 < size ? data[i + 1] << 8 | data[i + 2] : 0));
            i += 2;
        } else if (!isBound(code)) {
            const std::size_t choice = data[i] % (kKeyTable.size() + 1);
            code = choice < kKeyTable.size() ? kKeyTable[choice].code : kSwitchWindow;
        }
        const std::string textBefore = shown->text();
        const CalcState stateBefore = shown->state();
        const KeyOutcome outcome = shown->keyPress(code);
        if (outcome == KeyOutcome::SwitchWindow) {
            shown = shown == &standard ? &simple : &standard;
            shown->load();
        } else if (outcome == KeyOutcome::Ignored) {
            check(shown->text() == textBefore && shown->state() == stateBefore,
                  "a key outside the table acted", textBefore);
        }
        checkWindow(*shown);
    }

    // Still a calculator: clear, then 1 + 2 =.
    for (const char16_t key : {u'\b', u'1', u'+', u'2', u'\r'}) shown->keyPress(key);
    check(shown->text() == " 3", "not usable after the keys", shown->text());
    return 0;
}
