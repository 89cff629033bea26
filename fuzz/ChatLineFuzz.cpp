// Chat lines arrive as text from the real-time channels: any text must read as a line or fail cleanly.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "model/user/ChatMessage.h"
#include "net/codec/MailCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using Tarnwick::Skarvo::Model::Chatting::ChatMessage;
    Tarnwick::Skarvo::Net::SkarvoSerializer::InstallChatLineCodec();
    try {
        const auto line = ChatMessage::Deserialize({reinterpret_cast<const char*>(data), size});
        // What was read writes and reads back.
        ChatMessage::Deserialize(line->Serialize());
    } catch (const std::invalid_argument&) {
    }
    try {
        ChatMessage::FromBytes({data, size});
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
