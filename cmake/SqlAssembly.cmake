# Each subsystem keeps its tables in schema.sql and its server code in
# server.sql beside its sources and calls dagang_sql() from its CMakeLists.
# The build joins them, in the order the subsystems were added, into
# init.sql and function.sql in the program folder; function.sql's last
# statement records the schema version (ConcatSql.cmake).

function(dagang_sql)
  foreach(kind schema server)
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/${kind}.sql)
    if(EXISTS ${file})
      set_property(GLOBAL APPEND PROPERTY DAGANG_SQL_${kind} ${file})
    endif()
  endforeach()
endfunction()

function(dagang_assemble_sql)
  get_property(schema GLOBAL PROPERTY DAGANG_SQL_schema)
  get_property(server GLOBAL PROPERTY DAGANG_SQL_server)
  set(init ${PROGRAM_DIR}/init.sql)
  set(code ${PROGRAM_DIR}/function.sql)
  string(REPLACE ";" "|" joined "${schema}")
  add_custom_command(
    OUTPUT ${init}
    COMMAND ${CMAKE_COMMAND} -DOUT=${init} -DROOT=${CMAKE_SOURCE_DIR}
            "-DFILES=${joined}" -P ${CMAKE_SOURCE_DIR}/cmake/ConcatSql.cmake
    DEPENDS ${schema} ${CMAKE_SOURCE_DIR}/cmake/ConcatSql.cmake
    COMMENT "Assembling init.sql"
    VERBATIM)
  # function.sql ends with the schema version, a hash that covers init.sql.
  string(REPLACE ";" "|" joined "${server}")
  add_custom_command(
    OUTPUT ${code}
    COMMAND ${CMAKE_COMMAND} -DOUT=${code} -DROOT=${CMAKE_SOURCE_DIR} -DSCHEMA_OF=${init}
            -DPROGRAM_VERSION=${PROJECT_VERSION}
            "-DFILES=${joined}" -P ${CMAKE_SOURCE_DIR}/cmake/ConcatSql.cmake
    DEPENDS ${server} ${init} ${CMAKE_SOURCE_DIR}/cmake/ConcatSql.cmake
    COMMENT "Assembling function.sql"
    VERBATIM)
  add_custom_target(assembled_sql ALL DEPENDS ${init} ${code})
endfunction()
