/*
 * Builds the codecs for the login records and implements the handwritten one for LoginResult.
 * Write and Read must agree on field numbers and wire types: 1 for the user, 6 for Created, 7 for
 * PusherConfig and 10 for ThroneTitleID.
 */
#include "net/connection/LoginContracts.h"

namespace Tarnwick::Skarvo::Net {

// These match the extern template declarations in the header: other sources rely on the
// instantiations made here, and leaving one out breaks the link.
template struct RecordCodec<Model::LoginParameter>;
template struct RecordCodec<Model::ServerInfo>;
template struct RecordCodec<Model::PusherConfig>;

void RecordCodec<Model::LoginResult>::Write(const Model::LoginResult& value, ProtoWriter& writer) {
    if (value.User) {
        writer.WriteTag(1, WireType::LengthDelimited);
        const auto scope = writer.BeginScope();
        // Default values are left out. A user with id 0 is still written as an empty nested
        // message, so the reader gets a user rather than null.
        if (value.User->ID() != 0) {
            writer.WriteTag(1, WireType::Varint);
            writer.WriteInt32(value.User->ID());
        }
        writer.EndScope(scope);
    }
    if (value.Created) {
        writer.WriteTag(6, WireType::Varint);
        writer.WriteBool(true);
    }
    if (value.PusherConfig) {
        writer.WriteTag(7, WireType::LengthDelimited);
        const auto scope = writer.BeginScope();
        RecordCodec<Model::PusherConfig>::Write(*value.PusherConfig, writer);
        writer.EndScope(scope);
    }
    if (value.ThroneTitleID != 0) {
        writer.WriteTag(10, WireType::Varint);
        writer.WriteInt32(value.ThroneTitleID);
    }
}

std::shared_ptr<Model::LoginResult>
RecordCodec<Model::LoginResult>::Read(std::shared_ptr<Model::LoginResult> existing, ProtoReader& reader) {
    // Fields are merged into an object passed in; those absent from the message keep the values
    // they had.
    if (!existing) existing = std::make_shared<Model::LoginResult>();
    reader.EnterContract("LoginResult");
    // A field number of 0 marks the end of the message or, in the inner loop, of the nested scope.
    while (int32_t field = reader.ReadFieldHeader()) {
        switch (field) {
        case 1: {
            if (reader.Wire() != WireType::LengthDelimited) reader.FailWireType();
            // If field 1 occurs twice, the second goes into the same user and the later id wins.
            if (!existing->User) existing->User = std::make_shared<Model::User>();
            reader.EnterContract("User");
            const auto scope = reader.BeginScope();
            while (int32_t userField = reader.ReadFieldHeader()) {
                if (userField == 1)
                    existing->User->SetID(reader.ReadInt32());
                else
                    reader.Skip();
            }
            reader.EndScope(scope);
            reader.LeaveContract();
            break;
        }
        case 6:
            existing->Created = reader.ReadBool();
            break;
        case 7: {
            if (reader.Wire() != WireType::LengthDelimited) reader.FailWireType();
            const auto scope = reader.BeginScope();
            existing->PusherConfig = RecordCodec<Model::PusherConfig>::Read(existing->PusherConfig, reader);
            reader.EndScope(scope);
            break;
        }
        case 10:
            existing->ThroneTitleID = reader.ReadInt32();
            break;
        default:
            // An unknown field's value must still be consumed, or the next header would be read
            // from the middle of it.
            reader.Skip();
            break;
        }
    }
    reader.LeaveContract();
    return existing;
}

} // namespace Tarnwick::Skarvo::Net
