#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

/// The binary object format MS-NRBF. A stream is read into a Graph of plain data and written from one; nothing that a
/// stream names is ever looked up or run.
namespace Nrbf {

/// The bytes are no stream, or the stream holds something other than what was asked for.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The primitives of fixed width, by their codes in a stream.
enum class PrimitiveType : std::uint8_t
{
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

struct Primitive
{
    PrimitiveType Type;
    std::uint64_t Bits;
};

/// The declared type of a member, or of the items of an array.
struct Type
{
    /// The values are the codes in a stream.
    enum class Kind : std::uint8_t
    {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray
    };

    Kind Is = Kind::Object;
    PrimitiveType Primitive = PrimitiveType::Int32; ///< Of Primitive and PrimitiveArray.
    std::string ClassName;                          ///< Of SystemClass and Class.
    std::string Library;                            ///< Of Class.

    static Type Bool() { return {Kind::Primitive, PrimitiveType::Boolean}; }
    static Type Int32() { return {Kind::Primitive, PrimitiveType::Int32}; }
    static Type Int32Array() { return {Kind::PrimitiveArray, PrimitiveType::Int32}; }
    static Type String() { return {Kind::String}; }
    /// A class of the given library; with no library, one of the system's.
    static Type Class(std::string_view name, std::string_view library = {});

    bool operator==(const Type&) const = default;
};

struct Member
{
    std::string Name;
    Nrbf::Type Type;

    bool operator==(const Member&) const = default;
};

/// The name and layout that the records of one class share.
struct Class
{
    std::string Name;
    std::string Library; ///< Empty for a class of the system's.
    std::vector<Member> Members;
    bool IsValueType = false; ///< Its records are written in place, not referred to.

    bool operator==(const Class&) const = default;
};

struct Object;

/// Null, a primitive, or a handle to an object of a Graph, valid while the graph lives.
/// Every accessor throws Error when the value is something else.
class Value
{
public:
    Value() = default;
    explicit Value(Primitive primitive) : _content(primitive) {}
    explicit Value(const Object* object) : _content(object) {}

    static Value Bool(bool value) { return Value({PrimitiveType::Boolean, value}); }
    static Value Int32(std::int32_t value) { return Value({PrimitiveType::Int32, static_cast<std::uint32_t>(value)}); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(_content); }
    const Primitive* IfPrimitive() const { return std::get_if<Primitive>(&_content); }
    const Object* IfObject() const;

    bool AsBool() const;
    std::int32_t AsInt32() const;
    /// UTF-8, as it stands in the stream.
    std::string_view AsText() const;
    std::optional<std::string_view> AsTextOrNull() const;
    std::span<const Value> AsArray() const;

    /// The class of a record.
    const Class& ClassOf() const;
    /// This record, once it is seen to be of the named class.
    const Value& OfClass(std::string_view name) const;
    bool Has(std::string_view member) const;
    const Value& operator[](std::string_view member) const;

private:
    std::variant<std::monostate, Primitive, const Object*> _content;
};

/// A text, an array or a record.
struct Object
{
    std::variant<std::string, Type, const Class*> Shape; ///< The text, the type of the items, or the class.
    std::vector<Value> Values;                           ///< The items or the members.
};

/// Owns the objects of one stream.
class Graph
{
public:
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;

    /// Equal texts are one object, and so are written once.
    Value Text(std::string_view text);
    Value Array(Type itemType, std::vector<Value> items);
    /// `members` are in the order of the class, which must be one of this graph's.
    Value Record(const Class& type, std::vector<Value> members);
    /// The one record of a class without members.
    Value EmptyRecord(const Class& type);

    /// This graph's one copy of the class.
    const Class& Declare(Class type);

    Value Root;

private:
    friend class Reader;

    std::deque<Object> _objects;
    std::deque<Class> _classes;
    std::unordered_map<std::string_view, const Object*> _texts;
    std::unordered_map<const Class*, Value> _emptyRecords;
};

} // namespace Nrbf
