/*
 * Builds graphs of plain values and answers questions about them. Graph keeps its objects and
 * classes in deques, whose elements do not move as more are added, so the raw pointers that values
 * and records hold stay good while the graph lives. The throwing accessors of Value rest on two
 * helpers, one for primitives and one for objects, which turn a mismatch into an Error.
 */
#include "platform/nrbf/Graph.h"

#include <algorithm>
#include <cassert>

namespace Nrbf {

namespace {

std::uint64_t BitsOf(const Value& value, PrimitiveType type, const char* complaint)
{
    const Primitive* primitive = value.IfPrimitive();
    if (!primitive || primitive->Type != type)
        throw Error(complaint);
    return primitive->Bits;
}

template <typename Shape>
const Shape& ShapeOf(const Value& value, const char* complaint)
{
    const Object* object = value.IfObject();
    const Shape* shape = object ? std::get_if<Shape>(&object->Shape) : nullptr;
    if (!shape)
        throw Error(complaint);
    return *shape;
}

} // namespace

Type Type::Class(std::string_view name, std::string_view library)
{
    return {.Is = library.empty() ? Kind::SystemClass : Kind::Class,
            .ClassName = std::string(name),
            .Library = std::string(library)};
}

const Object* Value::IfObject() const
{
    const auto* object = std::get_if<const Object*>(&_content);
    return object ? *object : nullptr;
}

bool Value::AsBool() const
{
    return BitsOf(*this, PrimitiveType::Boolean, "a flag was expected") != 0;
}

std::int32_t Value::AsInt32() const
{
    // The bits are held zero-extended; the cast keeps the low 32 and so restores the sign:
    // 4294967295 becomes -1.
    return static_cast<std::int32_t>(BitsOf(*this, PrimitiveType::Int32, "a 32-bit number was expected"));
}

std::string_view Value::AsText() const
{
    return ShapeOf<std::string>(*this, "a text was expected");
}

std::optional<std::string_view> Value::AsTextOrNull() const
{
    // Only null gives no text; a number or a record still throws.
    return IsNull() ? std::nullopt : std::optional(AsText());
}

std::span<const Value> Value::AsArray() const
{
    ShapeOf<Type>(*this, "an array was expected");
    return IfObject()->Values;
}

const Class& Value::ClassOf() const
{
    return *ShapeOf<const Class*>(*this, "a record was expected");
}

const Value& Value::OfClass(std::string_view name) const
{
    if (ClassOf().Name != name)
        throw Error("a record of class " + std::string(name) + " was expected");
    return *this;
}

bool Value::Has(std::string_view member) const
{
    return std::ranges::count(ClassOf().Members, member, &Member::Name) > 0;
}

const Value& Value::operator[](std::string_view member) const
{
    const std::vector<Member>& members = ClassOf().Members;
    const auto found = std::ranges::find(members, member, &Member::Name);
    if (found == members.end())
        throw Error("a record lacks its member " + std::string(member));
    // Values stand in the order of the class's members, so the third member is item 2 of Values.
    return IfObject()->Values[found - members.begin()];
}

Value Graph::Text(std::string_view text)
{
    if (const auto known = _texts.find(text); known != _texts.end())
        return Value(known->second);

    const Object& object = _objects.emplace_back(Object{std::string(text)});
    // The key views the string inside the stored object, not the caller's text, which may be gone
    // by the next lookup.
    _texts.emplace(std::get<std::string>(object.Shape), &object);
    return Value(&object);
}

Value Graph::Array(Type itemType, std::vector<Value> items)
{
    return Value(&_objects.emplace_back(Object{std::move(itemType), std::move(items)}));
}

Value Graph::Record(const Class& type, std::vector<Value> members)
{
    assert(members.size() == type.Members.size());
    return Value(&_objects.emplace_back(Object{&type, std::move(members)}));
}

Value Graph::EmptyRecord(const Class& type)
{
    // A null entry means that no record was made yet. The key is the class's address, so an equal
    // copy elsewhere would not be recognised.
    Value& record = _emptyRecords[&type];
    if (record.IsNull())
        record = Record(type, {});
    return record;
}

const Class& Graph::Declare(Class type)
{
    // The whole class is compared, layout included, so two layouts under one name stay two
    // classes.
    const auto known = std::ranges::find(_classes, type);
    return known != _classes.end() ? *known : _classes.emplace_back(std::move(type));
}

} // namespace Nrbf
