# Joins the SQL files named in FILES ("|"-separated) into OUT.
#
# With SCHEMA_OF (the init.sql already assembled) OUT is function.sql, and
# its last statement records the schema version in VersiSkema: a hash of
# init.sql and of the function.sql above it, and PROGRAM_VERSION, the
# release. Every load of the two files (the server setup, a restore, an
# upgrade, a test's fresh database) leaves the version of the code it
# loaded, and the program compares it at start with the version of the
# function.sql beside it. The row changes (and its load time with it) only
# when the version does: loading the same code again, as a failed restore
# does on the live database, leaves the database as it was.
string(REPLACE "|" ";" files "${FILES}")
set(text "-- Assembled by the build; edit the subsystem files instead.\n")
foreach(f ${files})
  file(RELATIVE_PATH rel ${ROOT} ${f})
  file(READ ${f} body)
  string(APPEND text "\n-- ---- ${rel}\n${body}\n")
endforeach()
if(SCHEMA_OF)
  file(READ ${SCHEMA_OF} schema)
  string(SHA256 version "${schema}${text}")
  string(APPEND text "\n-- ---- the schema version of this build (init.sql and the code above)\n"
                     "INSERT INTO VersiSkema (Kunci, Versi, VersiProgram) VALUES (1, '${version}', '${PROGRAM_VERSION}') "
                     "ON DUPLICATE KEY UPDATE Versi = VALUES(Versi), VersiProgram = VALUES(VersiProgram);\n")
endif()
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
