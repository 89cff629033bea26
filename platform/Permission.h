/*
 * Gathers string constants for Android permission requests, together with the two codes that
 * report the outcome. The strings are matched by the system character for character, so they must
 * not be reworded or translated. Android also expects a permission to be declared in the
 * application's manifest; requesting an undeclared one is refused without asking the player.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// Android permission names for RequestPermissions, and the grant results.
struct Permission {
    // Reading and writing are separate permissions here, as with contacts and the call log, so
    // code that does both must request both.
    static constexpr std::string_view READ_CALENDAR = "android.permission.READ_CALENDAR";
    static constexpr std::string_view WRITE_CALENDAR = "android.permission.WRITE_CALENDAR";
    static constexpr std::string_view CAMERA = "android.permission-group.CAMERA";
    static constexpr std::string_view READ_CONTACTS = "android.permission.READ_CONTACTS";
    static constexpr std::string_view WRITE_CONTACTS = "android.permission.WRITE_CONTACTS";
    static constexpr std::string_view GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
    // Fine gives a precise position, coarse only an approximate area; request the weaker one where
    // it is enough.
    static constexpr std::string_view ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr std::string_view ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr std::string_view RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr std::string_view READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr std::string_view CALL_PHONE = "android.permission.CALL_PHONE";
    static constexpr std::string_view READ_CALL_LOG = "android.permission.READ_CALL_LOG";
    static constexpr std::string_view WRITE_CALL_LOG = "android.permission.WRITE_CALL_LOG";
    // This name has a different prefix from its neighbours, so the strings cannot be built by
    // putting "android.permission." before the constant's name.
    static constexpr std::string_view ADD_VOICEMAIL = "com.android.voicemail.permission.ADD_VOICEMAIL";
    static constexpr std::string_view USE_SIP = "android.permission.USE_SIP";
    static constexpr std::string_view PROCESS_OUTGOING_CALLS = "android.permission.PROCESS_OUTGOING_CALLS";
    static constexpr std::string_view BODY_SENSORS = "android.permission.BODY_SENSORS";
    static constexpr std::string_view SEND_SMS = "android.permission.SEND_SMS";
    static constexpr std::string_view RECEIVE_SMS = "android.permission.RECEIVE_SMS";
    static constexpr std::string_view READ_SMS = "android.permission.READ_SMS";
    static constexpr std::string_view RECEIVE_WAP_PUSH = "android.permission.RECEIVE_WAP_PUSH";
    static constexpr std::string_view RECEIVE_MMS = "android.permission.RECEIVE_MMS";
    static constexpr std::string_view READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    // Newer Android releases limit shared storage in other ways, so holding this permission does
    // not guarantee that a write to any path succeeds.
    static constexpr std::string_view WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    // These equal the result values of Android's PackageManager. Granted is 0, so compare with the
    // constant; testing a result as a boolean would reverse its meaning.
    static constexpr int32_t PERMISSION_GRANTED = 0;
    static constexpr int32_t PERMISSION_DENIED = -1;
};

} // namespace Tarnwick::Skarvo::Client
