# Sourced by the tests that work the real program on an X display as a user would.

# Prints the id of the visible window of that exact name, waiting up to 10 seconds; fails without one.
wait_for_window() {
    local id
    for _ in $(seq 100); do
        if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The display's text, copied as a user would: select all, copy.
display_text() {
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null
}

# Clears the display with Backspace, types the keys (X key names) and compares what the display shows.
expect_typed() {
    local keys=$1 shown=$2 text
    # shellcheck disable=SC2086
    xdotool key BackSpace $keys
    sleep 0.3
    text=$(display_text)
    [ "$text" = "$shown" ] || { echo "FAIL: $keys: the display shows '$text', not '$shown'" >&2; exit 1; }
    echo "$keys: '$text'"
}
