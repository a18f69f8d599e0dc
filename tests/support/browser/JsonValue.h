#pragma once
// A JSON document read into a tree, for the messages a browser's debugging pipe sends.
// Numbers are doubles; an absent member or a value of another kind reads as empty.
#include <map>
#include <memory>
#include <string>
#include <vector>

class JsonValue {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    // The value of text; a null value when text is not JSON.
    static JsonValue Parse(const std::string& text);

    Kind kind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    // A member of an object; a null value when there is none.
    const JsonValue& operator[](const std::string& name) const;
    // An element of an array; a null value outside it.
    const JsonValue& operator[](size_t index) const;
    size_t Size() const { return m_elements.size(); }
    const std::string& Text() const { return m_text; }
    double Number() const { return m_number; }
    bool Boolean() const { return m_boolean; }

    // Text written as a JSON string, with its quotes.
    static std::string Quoted(const std::string& text);

private:
    class Reader;

    Kind m_kind = Kind::Null;
    bool m_boolean = false;
    double m_number = 0.0;
    std::string m_text;
    std::vector<JsonValue> m_elements;
    std::map<std::string, JsonValue> m_members;
};
