#include "output/CommentPlacement.h"

#include <algorithm>

namespace c2bas {

void CommentPlacement::Write(std::uint32_t position, Channel channel, int indent) {
    while (Next < Records.size() && Records[Next].Position < position) {
        if (Records[Next].Equate) {
            for (const std::string& text : Records[Next].Lines) Out.WriteLineUnmuted(Channel::Output, text);
            ++Next;
            continue;
        }
        for (const std::string& text : Records[Next].Lines) {
            std::string line(Out.Indentation(indent), ' ');
            line += text.empty() ? "'" : "' " + text;
            if (Block) {
                *Block += line;
                *Block += "\r\n";
            } else {
                Out.WriteLineUnmuted(channel, line);
            }
        }
        ++Next;
    }
}

void CommentPlacement::HoldBefore(std::uint32_t position) {
    while (Next < Records.size() && Records[Next].Position < position && Records[Next].Trailing) {
        WriteBefore(Records[Next].Position + 1);
    }
    HeldBefore = position;
}

void CommentPlacement::ReleaseHeld(Channel channel) {
    if (HeldBefore == 0) return;
    Write(HeldBefore, channel, channel == Channel::Output ? 0 : Out.IndentWidth);
    HeldBefore = 0;
}

}  // namespace c2bas
