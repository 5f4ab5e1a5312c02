#include "output/CommentPlacement.h"

#include <algorithm>

namespace c2bas {

void CommentPlacement::Note(std::size_t record, Written where) {
    if (State.size() <= record) State.resize(Records.size(), Written::No);
    State[record] = where;
}

void CommentPlacement::Write(std::uint32_t position, Channel channel, int indent) {
    while (Next < Records.size() && Records[Next].Position < position) {
        // Written before a construct that failed went back: it stays where it is.
        if (Next < State.size() && State[Next] != Written::No) {
            ++Next;
            continue;
        }
        if (Records[Next].Equate) {
            for (const std::string& text : Records[Next].Lines) Out.WriteLineUnmuted(Channel::Output, text);
            Note(Next, Written::Kept);
            ++Next;
            continue;
        }
        for (const std::string& text : Records[Next].Lines) {
            std::string line(static_cast<std::size_t>(std::max(indent, 0)), ' ');
            line += text.empty() ? "'" : "' " + text;
            if (Block) {
                *Block += line;
                *Block += "\r\n";
            } else {
                Out.WriteLineUnmuted(channel, line);
            }
        }
        Note(Next, Block ? Written::Block : channel == Channel::Output ? Written::Kept : Written::Deferred);
        ++Next;
    }
}

void CommentPlacement::WriteCommentLine(std::string_view text, Channel channel) {
    std::string line(static_cast<std::size_t>(std::max(Out.IndentWidth, 0)), ' ');
    line += text;
    if (Block) {
        *Block += line;
        *Block += "\r\n";
    } else {
        Out.WriteLineUnmuted(channel, line);
    }
}

void CommentPlacement::Rewind(const Mark& mark) {
    for (std::size_t i = mark.Next; i < Next && i < State.size(); ++i) {
        if (State[i] == Written::Deferred || State[i] == Written::Block) State[i] = Written::No;
    }
    Next = std::min(Next, mark.Next);
    HeldBefore = mark.HeldBefore;
    Block = mark.Block;
}

void CommentPlacement::KeepCollected(std::size_t from) {
    for (std::size_t i = from; i < Next && i < State.size(); ++i) {
        if (State[i] == Written::Block) State[i] = Written::Kept;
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
