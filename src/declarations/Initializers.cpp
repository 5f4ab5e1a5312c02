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

std::string Translator::InitTarget::Text() const {
    std::string s = Base;
    if (!Indices.empty()) {
        s += '(';
        for (std::size_t i = 0; i < Indices.size(); ++i) {
            if (i > 0) s += ',';
            s += Indices[i];
        }
        s += ')';
    }
    return s;
}

bool Translator::IsCharacterArray(const ObjectShape& shape) {
    return shape.Bounds.size() == 1 && shape.IsCharacter && !shape.IsPointer;
}

ObjectShape Translator::ShapeOfPieces(int from, int to, const std::string& type, std::string& name) {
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
    std::string type = Decl.OwnType();
    ObjectShape shape = ShapeOfPieces(start, Out.Line.Count(), type, name);
    Out.Mode = EmitMode::Trailer;
    InitTarget target{name, {}};
    long elements = -1;
    if (Initializer(target, shape, &elements)) {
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

void Translator::BeginAssignment(const InitTarget& target) {
    // Several assignments share the trailer line, separated by ":".
    if (Out.Trailer.Count() > 0) Emit(":", PieceKind::Other);
    Emit(target.Text(), PieceKind::Other);
    Emit("=", PieceKind::Other);
}

void Translator::SubObject(const InitTarget& target, const ObjectShape& shape, long position,
                           InitTarget& subTarget, ObjectShape& subShape, const std::string& from) const {
    if (!shape.Bounds.empty()) {
        subTarget = target;
        if (from.empty()) {
            subTarget.Indices.push_back(std::to_string(position));
        } else {
            subTarget.Indices.push_back(position == 0 ? from : from + " + " + std::to_string(position));
        }
        subShape = shape;
        subShape.Bounds.erase(subShape.Bounds.begin());
        return;
    }
    const std::vector<MemberInfo>* members = shape.IsPointer ? nullptr : Structures.MembersOf(shape.TypeName);
    if (members && position < static_cast<long>(members->size())) {
        const MemberInfo& m = (*members)[static_cast<std::size_t>(position)];
        subTarget = InitTarget{target.Text() + "." + m.Name, {}};
        subShape = m.Shape;
        return;
    }
    // A scalar in braces, or a structure whose members are unknown: one index per brace level.
    bool aggregate = !shape.IsPointer && !IsBasicType(shape.TypeName);
    subShape = shape;
    subShape.TypeName.clear();
    subTarget = target;
    if (position > 0 || aggregate) subTarget.Indices.push_back(std::to_string(position));
}

bool Translator::IsElidable(const ObjectShape& shape) const {
    if (!shape.Bounds.empty()) {
        for (long b : shape.Bounds) {
            if (b < 0) return false;
        }
        return true;
    }
    if (shape.IsPointer) return false;
    const std::vector<MemberInfo>* members = Structures.MembersOf(shape.TypeName);
    return members && !members->empty();
}

// character-codes = string-literal+
// One assignment per byte of the literals and one for the terminating 0, as far as the
// array's bound leaves room; `elements`, when given, gets their count.
bool Translator::CharacterCodes(const InitTarget& target, long bound, long* elements) {
    std::string bytes;
    while (IsStringLiteral()) {
        bytes += DecodeLiteral(Cur());
        NextToken();
    }
    std::size_t n = bytes.size() + 1;
    if (bound >= 0 && static_cast<std::size_t>(bound) < n) n = static_cast<std::size_t>(bound);
    if (elements) *elements = static_cast<long>(n);
    for (std::size_t i = 0; i < n; ++i) {
        InitTarget element = target;
        element.Indices.push_back(std::to_string(i));
        BeginAssignment(element);
        unsigned char code = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
        Emit(std::to_string(code), PieceKind::Other);
    }
    return true;
}

// Fills the scalars of an aggregate in order from a list without inner braces. A string
// literal met where a character array begins fills that array as a whole.
bool Translator::ElidedAggregate(const InitTarget& target, const ObjectShape& shape, bool& first, bool& stopped) {
    NestingGuard guard(*this);
    bool wholeString = IsCharacterArray(shape) &&
                       (first ? IsStringLiteral() : Is(",") && Tokens.LookaheadKind() == TokenKind::StringLiteral);
    if (IsElidable(shape) && !wholeString) {
        long count = shape.Bounds.empty() ? static_cast<long>(Structures.MembersOf(shape.TypeName)->size()) : shape.Bounds[0];
        for (long i = 0; i < count && !stopped; ++i) {
            InitTarget subTarget;
            ObjectShape subShape;
            SubObject(target, shape, i, subTarget, subShape);
            if (!ElidedAggregate(subTarget, subShape, first, stopped)) return false;
        }
        return true;
    }
    if (!first) {
        // A designator names an element of the braced list around: the run ends before it.
        if (!Is(",") || LookIs("}") || LookIs("[") || LookIs(".") || Tokens.AtEnd()) {
            stopped = true;
            return true;
        }
        NextToken();
    }
    first = false;
    return Initializer(target, shape);
}

// initializer = "{" designation? initializer ("," designation? initializer)* ","? "}"
//             | character-codes | assignment-expression
// Each element of an aggregate is assigned by its index or member name; where its inner
// braces are left out, the scalars are filled in order. A designator names the element
// or member, and the elements after it go on from there. `elements`, when given, gets the
// number of elements of an array as C counts them.
bool Translator::Initializer(const InitTarget& target, const ObjectShape& shape, long* elements) {
    NestingGuard guard(*this);
    if (Accept("{")) {
        if (IsCharacterArray(shape) && IsStringLiteral()) {
            CharacterCodes(target, shape.Bounds[0], elements);
            Accept(",");
        } else {
            ListPosition at;
            long count = 0;         // the elements as C counts them: the last one given plus one
            bool counted = true;    // no designator gave an index that is no number
            bool nested = false;    // the element before had designators into one of its parts
            while (!Is("}") && !Tokens.AtEnd()) {
                InitTarget subTarget;
                ObjectShape subShape;
                if (Is("[") || Is(".")) {
                    if (!Designation(target, shape, at, subTarget, subShape, nested)) return false;
                    counted = counted && at.From.empty();
                } else {
                    // After a designator into a part, C goes on inside that part.
                    if (nested) return false;
                    SubObject(target, shape, at.Position, subTarget, subShape, at.From);
                }
                bool ok;
                if (Is("{") || !IsElidable(subShape) || (IsCharacterArray(subShape) && IsStringLiteral())) {
                    ok = Initializer(subTarget, subShape);
                } else {
                    bool first = true;
                    bool stopped = false;
                    ok = ElidedAggregate(subTarget, subShape, first, stopped);
                }
                if (!ok) return false;
                ++at.Position;
                if (at.From.empty()) count = std::max(count, at.Position);
                if (!Accept(",")) break;
            }
            if (elements && !shape.Bounds.empty()) {
                // An array sized by its initializer needs the number of its elements.
                if (!counted && shape.Bounds[0] < 0) return false;
                *elements = count;
            }
        }
        return Expect("}");
    }
    if (IsCharacterArray(shape) && IsStringLiteral()) return CharacterCodes(target, shape.Bounds[0], elements);
    BeginAssignment(target);
    return AssignmentExpression();
}

// designation = designator+ "="
// The element of the braced list of `shape` that the first designator names becomes the
// list's position, from which the elements after it go on; `subTarget` and `subShape` get
// the object the last one names. `nested` tells whether that is a part of the element.
bool Translator::Designation(const InitTarget& target, const ObjectShape& shape, ListPosition& at,
                             InitTarget& subTarget, ObjectShape& subShape, bool& nested) {
    subTarget = target;
    subShape = shape;
    if (!Designator(subTarget, subShape, at)) return false;
    nested = false;
    while (Is("[") || Is(".")) {
        ListPosition inner;
        if (!Designator(subTarget, subShape, inner)) return false;
        nested = true;
    }
    return Expect("=");
}

// designator = "[" constant-expression "]" | "." identifier
// Moves `target` and `shape` to the element or member named, whose position in the list
// `at` gets: an element's index as a number, or as the text of its expression; a
// member's place among the members of its TYPE. An index of anything but an array, or a
// member of a structure whose members are unknown, has no BASIC form here.
bool Translator::Designator(InitTarget& target, ObjectShape& shape, ListPosition& at) {
    InitTarget subTarget;
    ObjectShape subShape;
    if (Accept("[")) {
        if (shape.Bounds.empty()) return false;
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
        SubObject(target, shape, at.Position, subTarget, subShape, at.From);
    } else {
        if (!Accept(".") || !IsIdentifier()) return false;
        const std::vector<MemberInfo>* members =
            shape.IsPointer || !shape.Bounds.empty() ? nullptr : Structures.MembersOf(shape.TypeName);
        if (members == nullptr) return false;
        std::string_view name = Names.UseMember(Cur());
        auto member = std::find_if(members->begin(), members->end(), [&](const MemberInfo& m) { return m.Name == name; });
        if (member == members->end()) return false;
        NextToken();
        at = ListPosition{static_cast<long>(member - members->begin()), {}};
        SubObject(target, shape, at.Position, subTarget, subShape);
    }
    target = std::move(subTarget);
    shape = std::move(subShape);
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
