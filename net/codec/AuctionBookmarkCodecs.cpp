/*
 * Turns the auction and bookmark field lists into compiled codecs, and wraps each one in plain
 * functions. An auction state is a shared record that the reader merges into, while a bookmark is
 * a value rebuilt from a start value. Files that include only the codecs header link to the bodies
 * made here.
 */
#include "net/codec/AuctionBookmarkCodecs.h"

#include "net/codec/AuctionBookmarkContracts.h"

namespace Tarnwick::Skarvo::Net {

template struct RecordCodec<Model::AuctionStatus>;
template struct ValueCodec<Model::BookMarkData>;

namespace SkarvoSerializer {

void WriteAuctionStatus(const Model::AuctionStatus& value, ProtoWriter& writer) {
    RecordCodec<Model::AuctionStatus>::Write(value, writer);
}
std::shared_ptr<Model::AuctionStatus> ReadAuctionStatus(std::shared_ptr<Model::AuctionStatus> existing,
                                                        ProtoReader& reader) {
    return RecordCodec<Model::AuctionStatus>::Read(std::move(existing), reader);
}
void WriteBookMarkData(const Model::BookMarkData& value, ProtoWriter& writer) {
    ValueCodec<Model::BookMarkData>::Write(value, writer);
}
Model::BookMarkData ReadBookMarkData(const Model::BookMarkData& start, ProtoReader& reader) {
    return ValueCodec<Model::BookMarkData>::Read(start, reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
