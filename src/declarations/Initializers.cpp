// Initializers become assignment lines written after the declaration's line (the trailer),
// one assignment per element: arrays indexed from 0, structures by member name, character
// arrays from a string literal as character codes. Also type names for casts and sizeof.
#include "Translator.h"

#include <algorithm>

#include "text/Text.h"

namespace c2bas {

namespace {

bool IsBasicType(const std::string& t) {
    static constexpr std::string_view basic[] = {"BYTE", "INTEGER", "WORD",   "LONG",
                                                 "DWORD", "SINGLE", "DOUBLE", "ANY"};
    for (std::string_view b : basic) {
        if (t == b) return true;
    }
    return false;
}

long BoundValue(const std::string& text) {
    if (text.empty() || text.size() > 12) return -1;
    long v = 0;
    for (char c : text) {
        if (!IsDecimalDigit(c)) return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

void Translator::InitTarget::AppendSegment(std::string& s) const {
    if (SegmentStart >= Indices.size()) return;
    s += '(';
    for (std::size_t i = SegmentStart; i < Indices.size(); ++i) {
        if (i > SegmentStart) s += ',';
        s += Indices[i];
    }
    s += ')';
}

std::string_view Translator::InitTarget::Text() {
    Written.assign(Path);
    AppendSegment(Written);
    return Written;
}

Translator::InitTarget::MemberMark Translator::InitTarget::EnterMember(std::string_view member) {
    MemberMark mark{Path.size(), SegmentStart};
    AppendSegment(Path);
    Path += '.';
    Path += member;
    SegmentStart = Indices.size();
    return mark;
}

void Translator::InitTarget::LeaveMember(MemberMark mark) {
    Path.resize(mark.PathLength);
    SegmentStart = mark.SegmentStart;
}

const std::string& Translator::ShapeView::TypeName() const {
    static const std::string none;
    return Untyped ? none : Of->TypeName;
}

bool Translator::IsCharacterArray(ShapeView shape) {
    return shape.Of->Bounds.size() == shape.FirstBound + 1 && shape.Of->IsCharacter && !shape.Of->IsPointer;
}

ObjectShape Translator::ShapeOfPieces(int from, int to, std::string_view type, std::string& name) {
    const PieceList& line = Out.Line;
    ObjectShape shape;
    shape.TypeName = type;
    bool pointerBeforeBounds = false;
    bool boundsRead = false;
    for (int i = from; i <= to && i <= line.Count(); ++i) {
        PieceKind kind = line.Kind(i);
        if (kind == PieceKind::Name && name.empty()) {
            name = line.Text(i);
        } else if (kind == PieceKind::Pointer || kind == PieceKind::ParamOpen) {
            if (boundsRead) {
                shape.IsPointer = true;
            } else {
                pointerBeforeBounds = true;
            }
        } else if (kind == PieceKind::BoundsOpen && !boundsRead) {
            boundsRead = true;
            int depth = 0;
            std::string bound;
            int j = i + 1;
            for (; j <= to && j <= line.Count(); ++j) {
                PieceKind k = line.Kind(j);
                std::string_view t = line.Text(j);
                if (k == PieceKind::BoundsClose && depth == 0) break;
                if (k == PieceKind::BoundsOpen || (k == PieceKind::Other && t == "(")) ++depth;
                if (k == PieceKind::BoundsClose || (k == PieceKind::Other && t == ")")) --depth;
                if (depth == 0 && k == PieceKind::Other && t == ",") {
                    shape.Bounds.push_back(BoundValue(bound));
                    bound.clear();
                    continue;
                }
                bound += t;
            }
            shape.Bounds.push_back(BoundValue(bound));
            i = j;
        }
    }
    if (pointerBeforeBounds) {
        shape.Bounds.clear();
        shape.IsPointer = true;
    }
    for (std::size_t i = shape.Bounds.size(); i-- > 0;) {
        if (shape.Bounds[i] < 0) {
            shape.KnownFrom = i + 1;
            break;
        }
    }
    // Arrays of char, signed char and unsigned char take a string literal as character
    // codes, whatever BASIC type their elements have.
    std::string_view words = Decl.Specifiers;
    shape.IsCharacter = type == "BYTE" || words == "char" || words == "signed char" || words == "unsigned char";
    return shape;
}

// initialization = "=" initializer
// The assignments of the initial value go to the trailer line, written after the
// declaration's line; `start` is where the declarator's pieces begin.
bool Translator::Initialization(int start) {
    if (!Accept("=")) return false;
    std::string name;
    const std::string& type = Decl.OwnType();
    ObjectShape shape = ShapeOfPieces(start, Out.Line.Count(), type, name);
    Out.Mode = EmitMode::Trailer;
    InitTarget target(name);
    long elements = -1;
    if (Initializer(target, ShapeView{&shape}, &elements)) {
        Out.Mode = EmitMode::Line;
        if (!shape.Bounds.empty() && shape.Bounds[0] < 0 && elements >= 0) SizeFromInitializer(start, elements);
        return true;
    }
    return false;
}

// An array declared without its first bound has as many elements as its initializer
// gives: the count goes into the empty bound, so that char s[] = "hi"; has s (3 ).
void Translator::SizeFromInitializer(int start, long elements) {
    PieceList& line = Out.Line;
    for (int i = start; i < line.Count(); ++i) {
        if (line.Kind(i) != PieceKind::BoundsOpen) continue;
        std::string_view next = line.Text(i + 1);
        if (line.Kind(i + 1) == PieceKind::BoundsClose || next == ",") {
            line.Insert(i + 1, std::to_string(elements), PieceKind::Other);
        }
        return;
    }
}

void Translator::BeginAssignment(std::string_view target) {
    // Several assignments share the trailer line, separated by ":". The assignments
    // before are complete; the texts before the value are settled at once.
    Out.SettleTrailer();
    if (!Out.TrailerEmpty()) Out.SettleTrailerText(":");
    TakeRepeatedText(target.size());
    Out.SettleTrailerText(target);
    Out.SettleTrailerText("=");
}

// Enters element `position` of the aggregate: the next index of an array (counted from
// the index text `from` when a designator gave one that is no number), a member of a
// structure; a scalar in braces, or a structure whose members are unknown, gets one index
// per brace level.
Translator::EnteredElement Translator::EnterElement(InitTarget& target, ShapeView shape, long position,
                                                    const std::string& from) const {
    EnteredElement element;
    if (shape.HasBounds()) {
        if (from.empty()) {
            target.PushIndex(std::to_string(position));
        } else {
            target.PushIndex(position == 0 ? from : from + " + " + std::to_string(position));
        }
        element.Shape = ShapeView{shape.Of, shape.FirstBound + 1, shape.Untyped};
        element.Leave = EnteredElement::Undo::Index;
        return element;
    }
    const std::vector<MemberInfo>* members = shape.Of->IsPointer ? nullptr : Structures.MembersOf(shape.TypeName());
    if (members && position < static_cast<long>(members->size())) {
        const MemberInfo& m = (*members)[static_cast<std::size_t>(position)];
        element.Mark = target.EnterMember(m.Name);
        element.Shape = ShapeView{&m.Shape};
        element.Leave = EnteredElement::Undo::Member;
        return element;
    }
    bool aggregate = !shape.Of->IsPointer && !IsBasicType(shape.TypeName());
    element.Shape = ShapeView{shape.Of, shape.FirstBound, true};
    if (position > 0 || aggregate) {
        target.PushIndex(std::to_string(position));
        element.Leave = EnteredElement::Undo::Index;
    }
    return element;
}

void Translator::LeaveElement(InitTarget& target, const EnteredElement& element) {
    switch (element.Leave) {
        case EnteredElement::Undo::Index: target.PopIndex(); break;
        case EnteredElement::Undo::Member: target.LeaveMember(element.Mark); break;
        case EnteredElement::Undo::Nothing: break;
    }
}

bool Translator::IsElidable(ShapeView shape) const {
    if (shape.HasBounds()) return shape.FirstBound >= shape.Of->KnownFrom;
    if (shape.Of->IsPointer) return false;
    const std::vector<MemberInfo>* members = Structures.MembersOf(shape.TypeName());
    return members && !members->empty();
}

// character-codes = string-literal+
// One assignment per byte of the literals and one for the terminating 0, as far as the
// array's bound leaves room; `elements`, when given, gets their count.
bool Translator::CharacterCodes(InitTarget& target, long bound, long* elements) {
    std::string bytes;
    while (IsStringLiteral()) {
        AppendDecodedLiteral(bytes, Cur());
        NextToken();
    }
    std::size_t n = bytes.size() + 1;
    if (bound >= 0 && static_cast<std::size_t>(bound) < n) n = static_cast<std::size_t>(bound);
    if (elements) *elements = static_cast<long>(n);
    // The codes go to one array: the target's text up to the index is made once.
    target.PushIndex({});
    std::string head(target.Text());
    target.PopIndex();
    head.pop_back();
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text.assign(head);
        text += std::to_string(i);
        text += ')';
        BeginAssignment(text);
        unsigned char code = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
        Out.SettleTrailerText(std::to_string(code));
    }
    return true;
}

// Fills the scalars of an aggregate in order from a list without inner braces. A string
// literal met where a character array begins fills that array as a whole. The elements
// of an array are all alike: when the first takes no scalar (a bound of 0 in it), none
// does, and the rest are passed over at once.
bool Translator::ElidedAggregate(InitTarget& target, ShapeView shape, ElisionState& state) {
    NestingGuard guard(*this);
    bool wholeString = IsCharacterArray(shape) && (state.First ? IsStringLiteral()
                                                               : Is(",") && Tokens.LookaheadKind() == TokenKind::StringLiteral);
    if (IsElidable(shape) && !wholeString) {
        bool array = shape.HasBounds();
        long count = array ? shape.Bound() : static_cast<long>(Structures.MembersOf(shape.TypeName())->size());
        for (long i = 0; i < count && !state.Stopped; ++i) {
            long taken = state.Taken;
            EnteredElement element = EnterElement(target, shape, i);
            bool ok = ElidedAggregate(target, element.Shape, state);
            LeaveElement(target, element);
            if (!ok) return false;
            if (array && state.Taken == taken) break;
        }
        return true;
    }
    if (!state.First) {
        // A designator names an element of the braced list around: the run ends before it.
        if (!Is(",") || LookIs("}") || LookIs("[") || LookIs(".") || Tokens.AtEnd()) {
            state.Stopped = true;
            return true;
        }
        NextToken();
    }
    state.First = false;
    ++state.Taken;
    return Initializer(target, shape);
}

// initializer = "{" designation? initializer ("," designation? initializer)* ","? "}"
//             | character-codes | assignment-expression
// Each element of an aggregate is assigned by its index or member name; where its inner
// braces are left out, the scalars are filled in order. A designator names the element
// or member, and the elements after it go on from there. `elements`, when given, gets the
// number of elements of an array as C counts them.
bool Translator::Initializer(InitTarget& target, ShapeView shape, long* elements) {
    NestingGuard guard(*this);
    if (Accept("{")) {
        if (IsCharacterArray(shape) && IsStringLiteral()) {
            CharacterCodes(target, shape.Bound(), elements);
            Accept(",");
        } else {
            ListPosition at;
            long count = 0;         // the elements as C counts them: the last one given plus one
            bool counted = true;    // no designator gave an index that is no number
            bool nested = false;    // the element before had designators into one of its parts
            std::vector<EnteredElement> entered;  // the levels entered for the element, outermost first
            while (!Is("}") && !Tokens.AtEnd()) {
                entered.clear();
                ShapeView sub;
                if (Is("[") || Is(".")) {
                    if (!Designation(target, shape, at, entered, sub, nested)) return false;
                    counted = counted && at.From.empty();
                } else {
                    // After a designator into a part, C goes on inside that part.
                    if (nested) return false;
                    entered.push_back(EnterElement(target, shape, at.Position, at.From));
                    sub = entered.back().Shape;
                }
                bool ok;
                if (Is("{") || !IsElidable(sub) || (IsCharacterArray(sub) && IsStringLiteral())) {
                    ok = Initializer(target, sub);
                } else {
                    ElisionState state;
                    ok = ElidedAggregate(target, sub, state);
                }
                for (std::size_t k = entered.size(); k-- > 0;) LeaveElement(target, entered[k]);
                if (!ok) return false;
                ++at.Position;
                if (at.From.empty()) count = std::max(count, at.Position);
                if (!Accept(",")) break;
            }
            if (elements && shape.HasBounds()) {
                // An array sized by its initializer needs the number of its elements.
                if (!counted && shape.Bound() < 0) return false;
                *elements = count;
            }
        }
        return Expect("}");
    }
    if (IsCharacterArray(shape) && IsStringLiteral()) return CharacterCodes(target, shape.Bound(), elements);
    BeginAssignment(target);
    return AssignmentExpression();
}

// designation = designator+ "="
// The element of the braced list of `shape` that the first designator names becomes the
// list's position, from which the elements after it go on; the target enters every
// object a designator names (`entered`, to be left after the element), and `sub` gets
// the shape of the last one. `nested` tells whether that is a part of the element.
bool Translator::Designation(InitTarget& target, ShapeView shape, ListPosition& at,
                             std::vector<EnteredElement>& entered, ShapeView& sub, bool& nested) {
    sub = shape;
    if (!Designator(target, sub, at, entered)) return false;
    nested = false;
    while (Is("[") || Is(".")) {
        ListPosition inner;
        if (!Designator(target, sub, inner, entered)) return false;
        nested = true;
    }
    return Expect("=");
}

// designator = "[" constant-expression "]" | "." identifier
// Enters the element or member named, whose position in the list `at` gets: an
// element's index as a number, or as the text of its expression; a member's place among
// the members of its TYPE. An index of anything but an array, or a member of a
// structure whose members are unknown, has no BASIC form here.
bool Translator::Designator(InitTarget& target, ShapeView& shape, ListPosition& at,
                            std::vector<EnteredElement>& entered) {
    if (Accept("[")) {
        if (!shape.HasBounds()) return false;
        PieceList& pieces = Out.Active();
        int mark = pieces.Count();
        if (!ConstantExpression()) return false;
        std::string index = pieces.JoinedFrom(mark + 1);
        pieces.Truncate(mark);
        if (!Expect("]")) return false;
        std::optional<long long> value = IntegerValue(index);
        if (!value && index.size() == 8 && index.compare(0, 5, "ASC(\"") == 0 && index.compare(6, 2, "\")") == 0) {
            value = static_cast<unsigned char>(index[5]);
        }
        if (value && (*value < 0 || *value > 0x7FFFFFFF)) return false;
        at = value ? ListPosition{static_cast<long>(*value), {}} : ListPosition{0, index};
        entered.push_back(EnterElement(target, shape, at.Position, at.From));
    } else {
        if (!Accept(".") || !IsIdentifier()) return false;
        const std::vector<MemberInfo>* members =
            shape.Of->IsPointer || shape.HasBounds() ? nullptr : Structures.MembersOf(shape.TypeName());
        if (members == nullptr) return false;
        std::string_view name = Names.UseMember(Cur());
        auto member = std::find_if(members->begin(), members->end(), [&](const MemberInfo& m) { return m.Name == name; });
        if (member == members->end()) return false;
        NextToken();
        at = ListPosition{static_cast<long>(member - members->begin()), {}};
        entered.push_back(EnterElement(target, shape, at.Position));
    }
    shape = entered.back().Shape;
    return true;
}

// type-name = specifier-qualifier-list abstract-declarator?
bool Translator::TypeName(std::vector<TypeDerivation>& derivations) {
    if (!SpecifierQualifierList()) return false;
    AbstractDeclarator(derivations);
    return true;
}

// abstract-declarator = declarator-modifier* ("*" type-qualifier* abstract-declarator?
//     | ("(" abstract-declarator ")" ("(" parameter-type-list ")")*)? ("[" constant-expression "]")*)
// Writes nothing: the steps from the type named to the specifiers' type are added to
// `derivations`, outermost first (int *[4] is an array of pointers), each array with its
// bound as BASIC text; a parameter list leaves neither pieces nor types behind.
bool Translator::AbstractDeclarator(std::vector<TypeDerivation>& derivations) {
    NestingGuard guard(*this);
    while (DeclaratorModifier()) {
    }
    if (PointerStar()) {
        AbstractDeclarator(derivations);
        derivations.push_back({Derivation::Pointer, {}});
        return true;
    }
    bool any = false;
    if (Accept("(")) {
        if (AbstractDeclarator(derivations) && Accept(")")) {
            for (;;) {
                if (Accept("(")) {
                    PieceList& line = Out.Active();
                    int pieces = line.Count();
                    {
                        NestedDeclaration parameters(Decl, Nested::TypeName);
                        int scope = Symbols.OpenScope();
                        ParameterTypeList();
                        Symbols.CloseScope(scope);
                        while (TypeQualifier()) {
                        }
                    }
                    line.Truncate(pieces);
                    if (!Expect(")")) return any;
                    derivations.push_back({Derivation::Function, {}});
                    any = true;
                    continue;
                }
                if (Is("[")) break;
                return any;
            }
        }
    }
    while (Accept("[")) {
        PieceList& line = Out.Active();
        int pieces = line.Count();
        ConstantExpression();
        TypeDerivation array{Derivation::Array, line.JoinedFrom(pieces + 1)};
        // A bound of more than one piece is an expression: it is multiplied in parentheses.
        if (line.Count() > pieces + 1) array.Bound = "( " + array.Bound + " )";
        line.Truncate(pieces);
        if (!Expect("]")) return any;
        derivations.push_back(std::move(array));
        any = true;
    }
    return any;
}

}  // namespace c2bas
