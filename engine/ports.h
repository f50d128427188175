#pragma once
// What the calculator needs from its window: a view that shows the display's text, and a way to show a
// message.

#include <string>
#include <string_view>

namespace zolt {

enum class Message {
    ZeroDivisorInChain,  // "/" pending and a zero divisor at an operator key
    ZeroDivisor,         // "/" pending and a zero divisor at the equals key
    NoOperator,          // equals key with no pending operator
    NegativeRoot,        // square root of a negative number
    OutOfRange,          // a result beyond the range of its type
};

inline constexpr std::string_view kMessageTitle = "Zolt计算器";
std::string_view messageText(Message message);

// Shows the display's text as the calculator has it; it never changes the text itself.
class DisplayView {
public:
    virtual void showText(std::string_view text) = 0;

protected:
    ~DisplayView() = default;
};

// Shows a message modally: the operation goes on only after the user closed it.
class MessageSink {
public:
    virtual void show(Message message) = 0;

protected:
    ~MessageSink() = default;
};

}  // namespace zolt
