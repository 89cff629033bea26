/*
 * Declares the calls that turn one alert or payment record into wire data and back, so a caller
 * can name them with the models only forward-declared. Write calls take the record by reference
 * and so need a real one; record Read calls take a shared pointer to start from and hand back the
 * pointer to keep.
 */
#pragma once

// Writers and readers of the incoming-march alert, its kind on its own, and the payment records.

#include <cstdint>
#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
class MarchAlert;
// Naming int32_t makes this a complete type, so it can be passed and returned by value below; the
// enum's definition has to name the same type.
enum class MarchAlertTrait : int32_t;
class PaymentParameter;
struct PaymentPurchaseResponse;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Net {

extern template struct RecordCodec<Model::MarchAlert>;
extern template struct RecordCodec<Model::PaymentParameter>;
extern template struct RecordCodec<Model::PaymentPurchaseResponse>;
extern template struct EnumCodec<Model::MarchAlertTrait>;

namespace SkarvoSerializer {

void WriteMarchAlert(const Model::MarchAlert& value, ProtoWriter& writer);
std::shared_ptr<Model::MarchAlert> ReadMarchAlert(std::shared_ptr<Model::MarchAlert> existing,
                                                  ProtoReader& reader);
void WritePaymentParameter(const Model::PaymentParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::PaymentParameter>
ReadPaymentParameter(std::shared_ptr<Model::PaymentParameter> existing, ProtoReader& reader);
void WritePaymentPurchaseResponse(const Model::PaymentPurchaseResponse& value, ProtoWriter& writer);
std::shared_ptr<Model::PaymentPurchaseResponse>
ReadPaymentPurchaseResponse(std::shared_ptr<Model::PaymentPurchaseResponse> existing, ProtoReader& reader);
void WriteMarchAlertTrait(Model::MarchAlertTrait value, ProtoWriter& writer);
Model::MarchAlertTrait ReadMarchAlertTrait(ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
