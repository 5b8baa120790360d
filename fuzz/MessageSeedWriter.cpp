// Writes a seed corpus for the message reader fuzz target: one input per type
// of the catalog and per version among a few, each a default message as the
// target's input format carries it (version byte, then the message).

#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/messages/MessageHolder.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using namespace Vivor;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // Indexes into the fuzz target's version list: 185, 300, 412.
    const struct
    {
        std::uint8_t index;
        std::uint32_t version;
    } versions[] = {{2, 185}, {15, 300}, {34, 412}};

    const CMessageFactory& factory = CMessageFactory::instance();
    int written = 0;
    for (const CMessageDefinition* definition : factory.definitions()) {
        const auto message = factory.createInstance(definition->typeId());
        for (std::size_t i = 0; i < message->holderCount(); ++i) {
            if (auto* payload = dynamic_cast<CMessageHolder*>(&message->holderAt(i)))
                payload->setValue(factory.createInstance(1));
        }
        for (const auto& entry : versions) {
            std::ostringstream bytes(std::ios::out | std::ios::binary);
            bytes.put(static_cast<char>(entry.index));
            {
                CBinaryOutStream out(bytes, entry.version);
                message->write(out);
            }
            const std::string name = std::string(argv[1]) + "/seed-" + std::to_string(definition->typeId()) + "-" +
                                     std::to_string(entry.version);
            std::ofstream file(name, std::ios::binary);
            file << bytes.str();
            ++written;
        }
    }
    std::printf("%d seeds written\n", written);
    return 0;
}
