/*
 * Compiles the codecs of one group of player records and defines the named functions that lead to
 * them. Control passes straight through: a writer forwards its reference and open writer, a reader
 * forwards its pointer and open reader, and RecordCodec does the work from the field lists in the
 * contracts header. The functions hold no state and catch nothing, so an exception from the codec
 * reaches the caller unchanged.
 */
#include "net/codec/UserComponentCodecs.h"

#include "net/codec/UserComponentContracts.h"

// The codecs of barter, auction, preferences, community and its blocked players, VIP and mail; the player's
// other components have their own files beside this one.

namespace Tarnwick::Skarvo::Net {

// These lines are the definitions that the extern lines in the header promise. The contracts
// header has to come before them, because a Contract specialization must be declared before the
// first instantiation that uses it.
template struct RecordCodec<Model::UserComponents::UserBarterComponent>;
template struct RecordCodec<Model::UserComponents::UserAuctionComponent>;
template struct RecordCodec<Model::UserComponents::UserPreferenceComponent>;
template struct RecordCodec<Model::UserComponents::UserCommunityComponent>;
// The blocked player's record is in Model, not in UserComponents like its neighbours. It has its
// own instantiation because the one for the community component does not cover the codec of
// another type.
template struct RecordCodec<Model::UserBlockInfo>;
template struct RecordCodec<Model::UserComponents::UserVipComponent>;
template struct RecordCodec<Model::UserComponents::UserMailComponent>;

namespace SkarvoSerializer {

void WriteUserBarterComponent(const Model::UserComponents::UserBarterComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserBarterComponent>::Write(value, writer);
}
// Taking the pointer by value lets the caller choose: std::move gives up its share of the record,
// a plain argument keeps it.
std::shared_ptr<Model::UserComponents::UserBarterComponent>
ReadUserBarterComponent(std::shared_ptr<Model::UserComponents::UserBarterComponent> existing,
                        ProtoReader& reader) {
    // The move hands on the share this function holds without touching the reference count. With a
    // caller that kept its own pointer the count is 2 during the call; a copy here would make it
    // 3.
    return RecordCodec<Model::UserComponents::UserBarterComponent>::Read(std::move(existing), reader);
}
void WriteUserAuctionComponent(const Model::UserComponents::UserAuctionComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAuctionComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAuctionComponent>
ReadUserAuctionComponent(std::shared_ptr<Model::UserComponents::UserAuctionComponent> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserAuctionComponent>::Read(std::move(existing), reader);
}
void WriteUserPreferenceComponent(const Model::UserComponents::UserPreferenceComponent& value,
                                  ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserPreferenceComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserPreferenceComponent>
ReadUserPreferenceComponent(std::shared_ptr<Model::UserComponents::UserPreferenceComponent> existing,
                            ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserPreferenceComponent>::Read(std::move(existing), reader);
}
void WriteUserCommunityComponent(const Model::UserComponents::UserCommunityComponent& value,
                                 ProtoWriter& writer) {
    // The template argument is spelled out, so this call goes to the community codec instantiated
    // above and to no other.
    RecordCodec<Model::UserComponents::UserCommunityComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserCommunityComponent>
ReadUserCommunityComponent(std::shared_ptr<Model::UserComponents::UserCommunityComponent> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserCommunityComponent>::Read(std::move(existing), reader);
}
void WriteUserBlockInfo(const Model::UserBlockInfo& value, ProtoWriter& writer) {
    RecordCodec<Model::UserBlockInfo>::Write(value, writer);
}
// Reads one blocked player's record by itself; the community component is not needed for it.
std::shared_ptr<Model::UserBlockInfo> ReadUserBlockInfo(std::shared_ptr<Model::UserBlockInfo> existing,
                                                        ProtoReader& reader) {
    return RecordCodec<Model::UserBlockInfo>::Read(std::move(existing), reader);
}
void WriteUserVipComponent(const Model::UserComponents::UserVipComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserVipComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserVipComponent>
ReadUserVipComponent(std::shared_ptr<Model::UserComponents::UserVipComponent> existing, ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserVipComponent>::Read(std::move(existing), reader);
}
void WriteUserMailComponent(const Model::UserComponents::UserMailComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserMailComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserMailComponent>
ReadUserMailComponent(std::shared_ptr<Model::UserComponents::UserMailComponent> existing,
                      ProtoReader& reader) {
    // The returned pointer is the result to keep. After the move the local one is null, so it must
    // not be used below this call.
    return RecordCodec<Model::UserComponents::UserMailComponent>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
