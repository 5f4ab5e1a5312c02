// Expression lists and assignments. The operators are written in their C text and marked;
// the statement layer writes a whole-statement assignment out in BASIC from the marks.
#include "Translator.h"

namespace c2bas {

void Translator::MarkLast(PieceMark always, PieceMark atTop) {
    PieceMark mark = Place.AtTop() ? always | atTop : always;
    if (mark != PieceMark::None) Out.Active().AddMark(0, mark);
}

// expression = assignment-expression ("," assignment-expression)*
bool Translator::Expression() {
    if (!AssignmentExpression()) return false;
    while (Accept(",")) {
        Emit(",", PieceKind::Other);
        MarkLast(PieceMark::None, PieceMark::Comma);
        if (!AssignmentExpression()) break;
    }
    return true;
}

// assignment-expression = conditional-expression (assignment-operator assignment-expression)?
bool Translator::AssignmentExpression() {
    NestingGuard guard(*this);
    if (!ConditionalExpression()) return false;
    if (AssignmentOperator()) AssignmentExpression();
    return true;
}

// assignment-operator = "=" | "*=" | "/=" | "%=" | "+=" | "-=" | "<<=" | ">>=" | "&=" | "^=" | "|="
bool Translator::AssignmentOperator() {
    switch (CurPunct()) {
        case Punctuator::Assign: case Punctuator::StarAssign: case Punctuator::SlashAssign:
        case Punctuator::PercentAssign: case Punctuator::PlusAssign: case Punctuator::MinusAssign:
        case Punctuator::ShiftLeftAssign: case Punctuator::ShiftRightAssign: case Punctuator::AmpAssign:
        case Punctuator::CaretAssign: case Punctuator::PipeAssign:
            break;
        default:
            return false;
    }
    EmitToken(PieceKind::Other);
    MarkLast(PieceMark::SideEffect, PieceMark::Assignment);
    NextToken();
    return true;
}

}  // namespace c2bas
