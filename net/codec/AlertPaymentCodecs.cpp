#include "net/codec/AlertPaymentCodecs.h"

#include "net/codec/AlertPaymentContracts.h"

namespace Tarnwick::Skarvo::Net {

template struct RecordCodec<Model::MarchAlert>;
template struct RecordCodec<Model::PaymentParameter>;
template struct RecordCodec<Model::PaymentPurchaseResponse>;
template struct EnumCodec<Model::MarchAlertTrait>;

namespace SkarvoSerializer {

void WriteMarchAlert(const Model::MarchAlert& value, ProtoWriter& writer) {
    RecordCodec<Model::MarchAlert>::Write(value, writer);
}
std::shared_ptr<Model::MarchAlert> ReadMarchAlert(std::shared_ptr<Model::MarchAlert> existing,
                                                  ProtoReader& reader) {
    return RecordCodec<Model::MarchAlert>::Read(std::move(existing), reader);
}
void WritePaymentParameter(const Model::PaymentParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::PaymentParameter>::Write(value, writer);
}
std::shared_ptr<Model::PaymentParameter>
ReadPaymentParameter(std::shared_ptr<Model::PaymentParameter> existing, ProtoReader& reader) {
    return RecordCodec<Model::PaymentParameter>::Read(std::move(existing), reader);
}
void WritePaymentPurchaseResponse(const Model::PaymentPurchaseResponse& value, ProtoWriter& writer) {
    RecordCodec<Model::PaymentPurchaseResponse>::Write(value, writer);
}
std::shared_ptr<Model::PaymentPurchaseResponse>
ReadPaymentPurchaseResponse(std::shared_ptr<Model::PaymentPurchaseResponse> existing, ProtoReader& reader) {
    return RecordCodec<Model::PaymentPurchaseResponse>::Read(std::move(existing), reader);
}
void WriteMarchAlertTrait(Model::MarchAlertTrait value, ProtoWriter& writer) {
    EnumCodec<Model::MarchAlertTrait>::Write(value, writer);
}
Model::MarchAlertTrait ReadMarchAlertTrait(ProtoReader& reader) {
    return EnumCodec<Model::MarchAlertTrait>::Read(reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
