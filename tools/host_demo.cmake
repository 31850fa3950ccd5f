# SPDX-License-Identifier: GPL-3.0-or-later
# The hosts' demo program: build/host_demo, a small stand-in program linked with the platform
# library alone, for trying and testing the hosts.
add_executable(host_demo ${CMAKE_SOURCE_DIR}/tools/host_demo.cpp ${CMAKE_SOURCE_DIR}/platform/hosts/main.cpp)
target_link_libraries(host_demo PRIVATE kmity_hosts)
set_target_properties(host_demo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
