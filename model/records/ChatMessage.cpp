/*
 * Converts a chat line between its object form, its bytes and a Base64 text. Serialize encodes
 * what ToBytes writes; Deserialize checks the length, decodes the text and hands the bytes to
 * FromBytes, which fills a new line field by field. Writer and Reader do the low-level work, and
 * the field numbers must agree between the writing and the reading functions. Malformed input ends
 * in std::invalid_argument, so a half-read line is not returned. The Create functions pick a
 * constructor for the kind of line and then set the parts it carries.
 */
#include "model/records/ChatMessage.h"

#include <stdexcept>
#include <utility>

#include "core/Base64.h"
#include "core/TimeHelper.h"
#include "data/Translator.h"
#include "model/user/User.h"
#include "model/user/UserVipComponent.h"

namespace Tarnwick::Skarvo::Model::Chatting {

namespace {

// The message wire format of a chat line: varints and length-delimited fields in ascending field order.
class Writer {
public:
    // The low three bits hold the wire type and the rest the field number. Field 15 with wire type
    // 2 gives 122 and fits in one byte; field 16 gives 130 and takes two, 0x82 0x01.
    void Key(uint32_t field, uint32_t wire) { Varint((uint64_t{field} << 3) | wire); }
    void Varint(uint64_t value) {
        // Emits seven bits at a time, lowest first, with the top bit set on every byte but the
        // last: 300 becomes 0xAC (low bits 0x2C plus 0x80), then 0x02. Zero skips the loop and is
        // written as a single zero byte.
        while (value >= 0x80) {
            bytes.push_back(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        bytes.push_back(static_cast<uint8_t>(value));
    }
    // A 32-bit value is sign-extended, so a negative one takes ten bytes.
    void Int(uint32_t field, int64_t value) {
        // Zero is left out, so the reading side keeps whatever its target already holds for that
        // field.
        if (value == 0) return;
        Key(field, 0);
        Varint(static_cast<uint64_t>(value));
    }
    void Bytes(uint32_t field, std::span<const uint8_t> data) {
        Key(field, 2);
        Varint(data.size());
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    void Text(uint32_t field, const std::optional<std::string>& text) {
        // An absent text writes nothing, while an empty one writes its key and length 0, so the
        // two stay distinct after reading.
        if (!text) return;
        Bytes(field, {reinterpret_cast<const uint8_t*>(text->data()), text->size()});
    }

    std::vector<uint8_t> bytes;
};

// Walks over bytes it does not own, so the buffer must outlive the reader and the spans it hands
// out. position never passes data.size(): each read checks the bytes left before moving, and a
// failed check throws.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : data(data) {}

    bool AtEnd() const { return position >= data.size(); }
    uint64_t Varint() {
        uint64_t value = 0;
        // At most ten rounds, with shifts 0 to 63; in the tenth only the lowest bit still fits
        // into the value. If the tenth byte also announces another one, the loop ends and the read
        // fails.
        for (int shift = 0; shift < 64; shift += 7) {
            if (AtEnd()) Fail("a number runs past the end");
            const uint8_t byte = data[position++];
            value |= uint64_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80) == 0) return value;
        }
        Fail("a number is longer than ten bytes");
    }
    std::span<const uint8_t> Delimited() {
        const uint64_t length = Varint();
        // Comparing with the bytes left cannot wrap, whereas position + length could for a length
        // near 2^64. It also ensures that the casts to size_t below lose nothing.
        if (length > data.size() - position) Fail("a field is longer than the bytes left");
        const auto part = data.subspan(position, static_cast<std::size_t>(length));
        position += static_cast<std::size_t>(length);
        return part;
    }
    // Moves past a field without keeping it, which lets the readers tolerate field numbers they do
    // not know. The wire type alone tells where the field ends, so a type outside these four has
    // to fail.
    void Skip(uint32_t wire) {
        switch (wire) {
        case 0:
            Varint();
            break;
        case 1:
            Advance(8);
            break;
        case 2:
            Delimited();
            break;
        case 5:
            Advance(4);
            break;
        default:
            Fail("an unknown wire type");
        }
    }
    int32_t Int32(uint32_t wire) {
        Expect(wire, 0);
        // Keeps the low 32 bits, which undoes the sign extension in Writer::Int: -1 travels as
        // 2^64 - 1, and its low half 0xFFFFFFFF is -1 again. A number too large for 32 bits is cut
        // down, not refused.
        return static_cast<int32_t>(static_cast<uint32_t>(Varint()));
    }
    int64_t Int64(uint32_t wire) {
        Expect(wire, 0);
        return static_cast<int64_t>(Varint());
    }
    std::string Text(uint32_t wire) {
        Expect(wire, 2);
        const auto part = Delimited();
        return {reinterpret_cast<const char*>(part.data()), part.size()};
    }
    static void Expect(uint32_t wire, uint32_t wanted) {
        if (wire != wanted) Fail("a field has the wrong wire type");
    }
    // Being noreturn lets Varint end without a return value and lets the cases for field 0 stand
    // without a break.
    [[noreturn]] static void Fail(const std::string& why) {
        throw std::invalid_argument("Malformed chat line: " + why);
    }

private:
    void Advance(std::size_t count) {
        if (count > data.size() - position) Fail("a field is longer than the bytes left");
        position += count;
    }

    std::span<const uint8_t> data;
    std::size_t position = 0;
};

// A carried message is kept as bytes; they must at least be well-formed fields.
void CheckMessage(std::span<const uint8_t> bytes) {
    // Only the outermost level is walked: a nested message counts as one delimited block whose
    // content is not examined. Empty input passes.
    Reader reader(bytes);
    while (!reader.AtEnd()) {
        const uint64_t key = reader.Varint();
        const auto wire = static_cast<uint32_t>(key & 7);
        if ((key >> 3) == 0) Reader::Fail("a field numbered 0");
        reader.Skip(wire);
    }
}

std::vector<uint8_t> WritePlayerInfo(const Model::PlayerInfo& info) {
    Writer w;
    w.Int(1, info.iconIndex);
    w.Text(2, info.allianceShortName);
    w.Text(3, info.name);
    w.Int(4, info.lordLevel);
    w.Int(5, info.castleLevel);
    w.Int(6, info.rank);
    w.Int(7, info.powerRank);
    w.Int(8, info.battlePower);
    w.Text(9, info.position);
    w.Int(10, info.kill);
    w.Int(11, info.lose);
    w.Int(12, info.allianceID);
    // w.bytes is a member of a local object, which a plain return would copy; std::move hands the
    // buffer over instead.
    return std::move(w.bytes);
}

// Overwrites only the fields present in the bytes; the others keep what info held before. When a
// field occurs twice the later one wins.
void ReadPlayerInfo(std::span<const uint8_t> bytes, Model::PlayerInfo& info) {
    Reader r(bytes);
    while (!r.AtEnd()) {
        const uint64_t key = r.Varint();
        const auto wire = static_cast<uint32_t>(key & 7);
        switch (key >> 3) {
        case 1:
            info.iconIndex = r.Int32(wire);
            break;
        case 2:
            info.allianceShortName = r.Text(wire);
            break;
        case 3:
            info.name = r.Text(wire);
            break;
        case 4:
            info.lordLevel = r.Int32(wire);
            break;
        case 5:
            info.castleLevel = r.Int32(wire);
            break;
        case 6:
            info.rank = r.Int32(wire);
            break;
        case 7:
            info.powerRank = r.Int32(wire);
            break;
        case 8:
            info.battlePower = r.Int32(wire);
            break;
        case 9:
            info.position = r.Text(wire);
            break;
        case 10:
            // kill is read at the full 64 bits, unlike the other numbers here, which are cut to
            // 32.
            info.kill = r.Int64(wire);
            break;
        case 11:
            info.lose = r.Int32(wire);
            break;
        case 12:
            info.allianceID = r.Int32(wire);
            break;
        case 0:
            Reader::Fail("a field numbered 0");
        default:
            r.Skip(wire);
            break;
        }
    }
}

// start supplies any axis missing from the bytes. Since Writer::Int leaves out zeros, (0, 5)
// arrives as field 2 alone and X comes from start.
World::Coordinate ReadCoordinate(std::span<const uint8_t> bytes, World::Coordinate start) {
    Reader r(bytes);
    while (!r.AtEnd()) {
        const uint64_t key = r.Varint();
        const auto wire = static_cast<uint32_t>(key & 7);
        switch (key >> 3) {
        case 1:
            start.X = r.Int32(wire);
            break;
        case 2:
            start.Y = r.Int32(wire);
            break;
        case 0:
            Reader::Fail("a field numbered 0");
        default:
            r.Skip(wire);
            break;
        }
    }
    return start;
}

std::optional<std::vector<uint8_t>> ReadCarried(Reader& r, uint32_t wire) {
    Reader::Expect(wire, 2);
    const auto part = r.Delimited();
    CheckMessage(part);
    // Copies the block, because part is only a view into the input buffer and the line may outlive
    // that buffer.
    return std::vector<uint8_t>(part.begin(), part.end());
}

} // namespace

ChatMessage::ChatMessage(int32_t userID, DateTime sendTime) : userID(userID) {
    SetSendTime(sendTime);
}

// vip is evaluated once, here, so the line keeps the sender's VIP state as of its creation.
ChatMessage::ChatMessage(ChatMessageTrait kind, const User& sender, DateTime sendTime)
    : userID(sender.ID()), playerInfo(std::make_shared<Model::PlayerInfo>(sender)),
      vip(sender.Vip().IsActive()), trait(kind) {
    SetSendTime(sendTime);
}

// Sets no sender: userID, playerInfo and vip keep their member defaults.
ChatMessage::ChatMessage(DateTime sendTime) : trait(ChatMessageTrait::SystemMessage) {
    SetSendTime(sendTime);
}

DateTime ChatMessage::SendTime() const {
    return TimeHelper::ToDateTime(sendTime);
}

void ChatMessage::SetSendTime(DateTime value) {
    // The line stores the short number rather than the DateTime, and the same number travels as
    // field 8.
    sendTime = TimeHelper::ToShort(value);
}

// Translates anew at each call and leaves the stored arguments untouched, so ToBytes still writes
// the untranslated ones. An absent list gives an empty result.
ChatMessage::TextList ChatMessage::ArgumentList() const {
    TextList translated;
    if (!argumentList) return translated;
    translated.reserve(argumentList->size());
    for (const auto& argument : *argumentList)
        translated.push_back(Localization::Translator::Get(argument));
    return translated;
}

std::vector<uint8_t> ChatMessage::ToBytes() const {
    Writer w;
    w.Int(1, userID);
    if (playerInfo) w.Bytes(2, WritePlayerInfo(*playerInfo));
    if (vip) w.Int(6, 1);
    w.Int(7, static_cast<int32_t>(trait));
    w.Int(8, sendTime);
    w.Text(9, message);
    w.Text(10, textKey);
    if (argumentList) {
        // Writes one field 11 per argument in list order, and FromBytes appends them in that
        // order. An empty list writes nothing and therefore reads back as absent.
        for (const auto& argument : *argumentList)
            w.Text(11, argument);
    }
    if (mail) w.Bytes(12, *mail);
    if (heroAppearance) w.Bytes(13, *heroAppearance);
    if (equipmentItem) w.Bytes(14, *equipmentItem);
    // A position is a value: always written, (0, 0) as an empty message.
    Writer position;
    position.Int(1, targetCoordinate.X);
    position.Int(2, targetCoordinate.Y);
    w.Bytes(15, position.bytes);
    if (miniGameResult) w.Bytes(16, *miniGameResult);
    return std::move(w.bytes);
}

std::shared_ptr<ChatMessage> ChatMessage::FromBytes(std::span<const uint8_t> bytes) {
    auto line = std::make_shared<ChatMessage>();
    Reader r(bytes);
    while (!r.AtEnd()) {
        const uint64_t key = r.Varint();
        const auto wire = static_cast<uint32_t>(key & 7);
        switch (key >> 3) {
        case 1:
            line->userID = r.Int32(wire);
            break;
        case 2: {
            Reader::Expect(wire, 2);
            // A repeated field 2 is merged into the info already read instead of replacing it.
            if (!line->playerInfo) line->playerInfo = std::make_shared<Model::PlayerInfo>();
            ReadPlayerInfo(r.Delimited(), *line->playerInfo);
            break;
        }
        case 6:
            // Read at 64 bits so that any nonzero number counts as true, even one whose low 32
            // bits are all zero.
            line->vip = r.Int64(wire) != 0;
            break;
        case 7: {
            const int32_t value = r.Int32(wire);
            // The range is checked before the cast, so trait cannot take a number outside 0 to
            // MessageWithTextKey.
            if (value < 0 || value > static_cast<int32_t>(ChatMessageTrait::MessageWithTextKey)) {
                Reader::Fail("unknown line kind " + std::to_string(value));
            }
            line->trait = static_cast<ChatMessageTrait>(value);
            break;
        }
        case 8:
            line->sendTime = r.Int32(wire);
            break;
        case 9:
            line->message = r.Text(wire);
            break;
        case 10:
            line->textKey = r.Text(wire);
            break;
        case 11:
            if (!line->argumentList) line->argumentList.emplace();
            line->argumentList->push_back(r.Text(wire));
            break;
        case 12:
            line->mail = ReadCarried(r, wire);
            break;
        case 13:
            line->heroAppearance = ReadCarried(r, wire);
            break;
        case 14:
            line->equipmentItem = ReadCarried(r, wire);
            break;
        case 15:
            Reader::Expect(wire, 2);
            // Starts from the coordinate already held, so a second field 15 changes just the axes
            // it carries.
            line->targetCoordinate = ReadCoordinate(r.Delimited(), line->targetCoordinate);
            break;
        case 16:
            line->miniGameResult = ReadCarried(r, wire);
            break;
        case 0:
            Reader::Fail("a field numbered 0");
        default:
            // Other numbers, such as 3 to 5, are passed over, but they must still be well formed
            // or the whole line is refused.
            r.Skip(wire);
            break;
        }
    }
    return line;
}

std::string ChatMessage::Serialize() const {
    return Base64::Encode(ToBytes());
}

std::shared_ptr<ChatMessage> ChatMessage::Deserialize(std::string_view text) {
    // Checked before decoding, so an oversized text costs no decoding work. A text of exactly
    // MaxTextLength characters still passes.
    if (text.size() > MaxTextLength) {
        throw std::invalid_argument("Chat line rejected: " + std::to_string(text.size()) +
                                    " characters is more than " + std::to_string(MaxTextLength));
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = Base64::Decode(text);
    } catch (const std::exception& ex) {
        // Turns a decoding error into the exception type that Reader::Fail also throws, so callers
        // can catch one type for bad input.
        throw std::invalid_argument(std::string("Chat line rejected: ") + ex.what());
    }
    // The buffer ends with this call, which is fine because FromBytes copies what it keeps.
    return FromBytes(bytes);
}

std::shared_ptr<ChatMessage> ChatMessage::CreateUserMessage(const User& sender, DateTime time,
                                                            std::string text) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::Message, sender, time);
    line->message = std::move(text);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateMessageWithTextKey(const User& sender, DateTime time,
                                                                   std::string textKey, TextList arguments) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::Message, sender, time);
    line->textKey = std::move(textKey);
    line->argumentList = std::move(arguments);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateMessageSharingTarget(const User& sender, DateTime time,
                                                                     int32_t x, int32_t y) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::WorldTargetSharing, sender, time);
    line->targetCoordinate = World::Coordinate(x, y);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateSystemMessage(DateTime time, std::string contentKey,
                                                              TextList arguments) {
    auto line = std::make_shared<ChatMessage>(time);
    line->textKey = std::move(contentKey);
    // The arguments are stored as given; translation waits until ArgumentList is called.
    line->argumentList = std::move(arguments);
    return line;
}

} // namespace Tarnwick::Skarvo::Model::Chatting
