/*
 * Declares the auction and bookmark codecs without their bodies, so callers need neither the field
 * lists nor the full model types.
 */
#pragma once

// Writers and readers of auction states and world-map bookmarks.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
class AuctionStatus;
// An incomplete type is enough to declare a function returning it by value; code that calls
// ReadBookMarkData needs the full definition.
struct BookMarkData;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Net {

extern template struct RecordCodec<Model::AuctionStatus>;
// Must be seen before any contract embedding a bookmark is expanded, or the default false would
// apply.
template <> inline constexpr bool IsValueRecord<Model::BookMarkData> = true;
extern template struct ValueCodec<Model::BookMarkData>;

namespace SkarvoSerializer {

void WriteAuctionStatus(const Model::AuctionStatus& value, ProtoWriter& writer);
std::shared_ptr<Model::AuctionStatus> ReadAuctionStatus(std::shared_ptr<Model::AuctionStatus> existing,
                                                        ProtoReader& reader);
void WriteBookMarkData(const Model::BookMarkData& value, ProtoWriter& writer);
Model::BookMarkData ReadBookMarkData(const Model::BookMarkData& start, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
