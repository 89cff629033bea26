# The codec's .proto mirror (tests and benchmarks only): every tests/net/codec/mirror/*.proto compiled by
# protoc at build time into one library, `skarvo_codec_mirror`, made once by whichever directory asks first.
# Each family of contracts keeps its messages in a file of its own there; the messages that several families
# hold are defined once in SharedMirror.proto, which the family files import.
function(skarvo_codec_mirror)
  if(TARGET skarvo_codec_mirror)
    return()
  endif()
  find_package(Protobuf REQUIRED)
  file(GLOB mirror_protos CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/tests/net/codec/mirror/*.proto)
  set(mirror_out ${PROJECT_BINARY_DIR}/codec-mirror)
  file(MAKE_DIRECTORY ${mirror_out})
  set(mirror_sources)
  list(TRANSFORM mirror_protos PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE mirror_paths)
  foreach(proto IN LISTS mirror_protos)
    string(REGEX REPLACE "\\.proto$" "" stem ${proto})
    add_custom_command(
      OUTPUT ${mirror_out}/${stem}.pb.cc ${mirror_out}/${stem}.pb.h
      COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR} --cpp_out=${mirror_out} ${proto}
      DEPENDS ${mirror_paths}
      COMMENT "Generating the codec's .proto mirror ${proto}")
    list(APPEND mirror_sources ${mirror_out}/${stem}.pb.cc)
  endforeach()
  add_library(skarvo_codec_mirror STATIC ${mirror_sources})
  target_include_directories(skarvo_codec_mirror PUBLIC ${mirror_out})
  target_link_libraries(skarvo_codec_mirror PUBLIC protobuf::libprotobuf)
  # Generated code: not ours to warn about. The tests only read it to cross-check the codec, so outside the
  # release build (whose benchmarks set the codec against it) it is compiled without optimisation: the
  # generated files are large enough that optimising them costs minutes of every test build.
  target_compile_options(skarvo_codec_mirror PRIVATE -w $<$<NOT:$<CONFIG:Release>>:-O0>)
endfunction()
