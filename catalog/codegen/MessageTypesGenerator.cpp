// Writes the typed constants of the message catalog: one struct per message
// type in namespace Vivor::msg, named after the type, with the type id and one
// typed field constant per field (name, position, holder class). A second
// header lists every type and field for the test that compares the constants
// with the factory.
//
//   message_types_generator <MessageTypes.h> <MessageTypeList.h>
//
// The holder class of each field is the dynamic type of a holder the field's
// descriptor creates. A file is rewritten only when its text changes, so that
// a rebuilt catalog with the same types recompiles nothing.

#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/Holder.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/messages/MessageFactory.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Vivor::CMessageDefinition;
using Vivor::CMessageFactory;

const std::set<std::string>& cppKeywords()
{
    static const std::set<std::string> keywords = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
        "char", "char16_t", "char32_t", "class", "compl", "const", "constexpr", "const_cast", "continue",
        "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export",
        "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
        "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
        "protected", "public", "register", "reinterpret_cast", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true",
        "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
        "wchar_t", "while"};
    return keywords;
}

// The name as a C++ identifier: characters other than letters, digits and
// '_' dropped ("Server Result" -> "ServerResult"), a leading digit prefixed
// with '_', a keyword followed by '_'.
std::string identifierOf(const std::string& name)
{
    std::string id;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            id += c;
    }
    if (id.empty())
        throw std::runtime_error("the name '" + name + "' leaves no identifier");
    if (std::isdigit(static_cast<unsigned char>(id.front())))
        id.insert(id.begin(), '_');
    if (cppKeywords().count(id))
        id += '_';
    return id;
}

std::string demangled(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name)
        throw std::runtime_error(std::string("cannot demangle ") + type.name());
    return name.get();
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

struct CFieldOut
{
    std::string identifier;
    std::string name;
    std::size_t index;
    std::string holder;
};

struct CTypeOut
{
    int typeId;
    std::string identifier;
    std::string name;
    std::vector<CFieldOut> fields;
};

// Field identifiers that would clash with the struct's own members or name.
std::string fieldIdentifierOf(const std::string& fieldName, const std::string& typeIdentifier)
{
    std::string id = identifierOf(fieldName);
    if (id == typeIdentifier || id == "kType" || id == "kName")
        id += '_';
    return id;
}

std::vector<CTypeOut> collectTypes(const CMessageFactory& factory)
{
    std::vector<CTypeOut> types;
    std::map<std::string, std::string> typeIds; // identifier -> catalog name
    for (const CMessageDefinition* definition : factory.definitions()) {
        CTypeOut type{definition->typeId(), identifierOf(definition->name().c_str()), definition->name().c_str(), {}};
        // A name registered twice belongs to the later type, which the factory
        // finds by it; the earlier one is known by its id alone and gets the
        // id after its name.
        if (factory.typeId(definition->name()) != definition->typeId())
            type.identifier += "_" + std::to_string(definition->typeId());
        auto [known, inserted] = typeIds.emplace(type.identifier, type.name);
        if (!inserted)
            throw std::runtime_error("the message types '" + known->second + "' and '" + type.name +
                                     "' both become " + type.identifier);
        std::set<std::string> fieldIds;
        std::set<std::string> fieldNames;
        for (std::size_t i = 0; i < definition->fieldCount(); ++i) {
            const Vivor::CFieldDescriptor& descriptor = definition->field(i);
            const std::string name = descriptor.name();
            // A later field of a name already taken is never reached by name:
            // the first one counts, as CMessageDefinition::fieldIndex has it.
            if (!fieldNames.insert(name).second)
                throw std::runtime_error("the message type '" + type.name + "' has two fields '" + name + "'");
            CFieldOut field{fieldIdentifierOf(name, type.identifier), name, i, {}};
            if (!fieldIds.insert(field.identifier).second)
                throw std::runtime_error("two fields of '" + type.name + "' become " + field.identifier);
            const std::unique_ptr<Vivor::CHolder> holder = descriptor.createHolder(factory);
            const Vivor::CHolder& object = *holder;
            field.holder = demangled(typeid(object));
            type.fields.push_back(std::move(field));
        }
        types.push_back(std::move(type));
    }
    std::sort(types.begin(), types.end(), [](const CTypeOut& a, const CTypeOut& b) { return a.typeId < b.typeId; });
    return types;
}

const char* const kGeneratedNote = "// Generated at build time from the message catalog by catalog/codegen; do not edit.\n";

std::string typesHeader(const std::vector<CTypeOut>& types)
{
    std::ostringstream out;
    out << "#pragma once\n\n" << kGeneratedNote
        << "// One struct per message type: kType, kName and one typed constant per\n"
           "// field (its name, its position in the message and its holder class).\n\n"
           "#include \"catalog/MessageField.h\"\n\n"
           "namespace Vivor::msg {\n";
    for (const CTypeOut& type : types) {
        out << "\nstruct " << type.identifier << "\n{\n"
            << "    static constexpr int kType = " << type.typeId << ";\n"
            << "    static constexpr const char* kName = " << quoted(type.name) << ";\n";
        for (const CFieldOut& field : type.fields) {
            out << "    static constexpr CField<" << type.identifier << ", " << field.holder << "> " << field.identifier
                << "{" << quoted(field.name) << ", " << field.index << "};\n";
        }
        out << "};\n";
    }
    out << "\n} // namespace Vivor::msg\n";
    return out.str();
}

std::string listHeader(const std::vector<CTypeOut>& types)
{
    std::ostringstream out;
    out << "#pragma once\n\n" << kGeneratedNote
        << "// Every message type and field of MessageTypes.h, in order of type id:\n"
           "// visitor.type<M>() for each type, then visitor.field(M::f) for each of\n"
           "// its fields in field order.\n\n"
           "#include \"catalog/MessageTypes.h\"\n\n"
           "namespace Vivor::msg {\n\n"
           "template <typename TVisitor>\n"
           "void visitMessageTypes(TVisitor& visitor)\n{\n";
    for (const CTypeOut& type : types) {
        out << "    visitor.template type<" << type.identifier << ">();\n";
        for (const CFieldOut& field : type.fields)
            out << "    visitor.field(" << type.identifier << "::" << field.identifier << ");\n";
    }
    out << "}\n\n} // namespace Vivor::msg\n";
    return out.str();
}

void writeIfChanged(const std::string& path, const std::string& text)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream present;
            present << in.rdbuf();
            if (present.str() == text)
                return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <MessageTypes.h> <MessageTypeList.h>\n";
        return 2;
    }
    try {
        const std::vector<CTypeOut> types = collectTypes(CMessageFactory::instance());
        writeIfChanged(argv[1], typesHeader(types));
        writeIfChanged(argv[2], listHeader(types));
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
