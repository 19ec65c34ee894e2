@echo off
rem First-start restore: Restoreawal.bat "init.sql" "backup.bac" "function.sql"
rem (Restore.bat runs it too while the program is open.)
rem The same steps as Restoreawal.sh: the backup file is checked, then
rem init.sql, the backup and function.sql are loaded into the scratch
rem database <db>_pulih; restoreswap.sql swaps every table in at once (the
rem live tables go to <db>_lama) and function.sql gives the live tables their
rem triggers again. If that last step fails the swap is undone. On a Galera
rem cluster every step replicates, so a restore on one node reaches all.
rem Every failure ends with exit code 1 and an Indonesian reason on stderr,
rem followed by the server's own message.
setlocal EnableExtensions DisableDelayedExpansion
call "%~dp0dbclient.bat"
set "INIT=%~1"
set "BACKUP=%~2"
set "CODE=%~3"
set "SWAP=%~dp0restoreswap.sql"
set "SCRATCH=%DAGANG_DATABASE%_pulih"
set "OLD=%DAGANG_DATABASE%_lama"
if "%DAGANG_LOCK_WAIT%"=="" set DAGANG_LOCK_WAIT=30
set "SQL=mysql %DBARGS%"
set "ERRORS=%TEMP%\dagang_restore_%RANDOM%_%RANDOM%.txt"
set "FIRSTERRORS=%ERRORS%.first"
set "OUTPUT=%ERRORS%.out"
set LIVE_EXISTED=1
set LIVE_TABLES=0

call :restore
set RC=%ERRORLEVEL%
del "%ERRORS%" "%FIRSTERRORS%" "%OUTPUT%" >nul 2>&1
exit /b %RC%

:restore
for %%F in ("%INIT%" "%BACKUP%" "%CODE%" "%SWAP%") do if not exist "%%~F" (call :say "File tidak dapat dibaca: %%~F" & exit /b 1)
echo %DAGANG_DATABASE%| findstr /r /i /x "[abcdefghijklmnopqrstuvwxyz0123456789_][abcdefghijklmnopqrstuvwxyz0123456789_]*" >nul
if errorlevel 1 (call :say "Nama database tidak dapat dipakai untuk restore: %DAGANG_DATABASE%" & exit /b 1)

rem The same checks, with the same texts, as backupFileProblem in the program.
rem Here the completion line must be the file's last line (the dump tool
rem writes no empty line after it).
for %%A in ("%BACKUP%") do if %%~zA==0 (call :say "File backup kosong." & exit /b 1)
findstr /n /b /l /i /c:"-- MariaDB dump " /c:"-- MySQL dump " "%BACKUP%" 2>nul | findstr /b /l /c:"1:" /c:"2:" >nul
if errorlevel 1 (call :say "File ini bukan file backup database: kepala dump tidak ada." & exit /b 1)
set LINES=0
for /f %%N in ('find /c /v "" ^< "%BACKUP%"') do set LINES=%%N
set DONE=none
for /f "delims=:" %%N in ('findstr /n /b /l /c:"-- Dump completed" "%BACKUP%"') do set DONE=%%N
if not "%DONE%"=="%LINES%" (call :say "File backup tidak lengkap (terpotong): baris penutup dump tidak ada." & exit /b 1)
findstr /b /l /i /c:"USE " /c:"CREATE DATABASE" /c:"CREATE SCHEMA" /c:"DROP DATABASE" /c:"DROP SCHEMA" /c:"/*!40000 DROP DATABASE" "%BACKUP%" >nul
if not errorlevel 1 (call :say "File backup memuat perintah CREATE DATABASE, DROP DATABASE atau USE, yang bekerja di luar database ini." & exit /b 1)

%SQL% -N -B -e "SELECT 1" >nul 2>"%ERRORS%"
if errorlevel 1 (call :say "Server database tidak dapat dihubungi; data tidak berubah:" & call :server_message & exit /b 1)
rem A Galera cluster node must change the tables in total order isolation,
rem so that every step reaches the other nodes (as in Restoreawal.sh).
%SQL% -N -B -e "SHOW VARIABLES WHERE Variable_name IN ('wsrep_on', 'wsrep_osu_method')" >"%OUTPUT%" 2>"%ERRORS%"
if errorlevel 1 (call :say "Server database tidak dapat dibaca; data tidak berubah:" & call :server_message & exit /b 1)
findstr /i /r /c:"^wsrep_on.ON$" "%OUTPUT%" >nul
if errorlevel 1 goto cluster_checked
findstr /i /r /c:"^wsrep_osu_method.TOI$" "%OUTPUT%" >nul
if errorlevel 1 (call :say "Node cluster ini mengubah struktur tabel hanya pada dirinya sendiri (wsrep_OSU_method bukan TOI);" & call :say "restore tidak akan sampai ke node lain. Data tidak berubah." & exit /b 1)
:cluster_checked
call :count LIVE_EXISTED "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '%DAGANG_DATABASE%'"
if errorlevel 1 (call :say "Server database tidak dapat dibaca; data tidak berubah:" & call :server_message & exit /b 1)
if "%LIVE_EXISTED%"=="1" call :count LIVE_TABLES "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%DAGANG_DATABASE%'"
if errorlevel 1 (call :say "Database %DAGANG_DATABASE% tidak dapat dibaca; data tidak berubah:" & call :server_message & exit /b 1)

rem A scratch database left by an earlier attempt holds only a copy of a backup.
%SQL% -e "DROP DATABASE IF EXISTS `%SCRATCH%`; CREATE DATABASE `%SCRATCH%` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci" >nul 2>"%ERRORS%"
if errorlevel 1 (call :give_up "Database sementara %SCRATCH% tidak dapat dibuat; data tidak berubah:" & exit /b 1)
%SQL% %SCRATCH% < "%INIT%" >nul 2>"%ERRORS%"
if errorlevel 1 (call :give_up "init.sql tidak dapat dimuat; data tidak berubah:" & exit /b 1)
%SQL% %SCRATCH% < "%BACKUP%" >nul 2>"%ERRORS%"
if errorlevel 1 (call :give_up "File backup tidak dapat dimuat; data tidak berubah:" & exit /b 1)
%SQL% %SCRATCH% < "%CODE%" >nul 2>"%ERRORS%"
if errorlevel 1 (call :give_up "function.sql gagal atas data backup ini; data tidak berubah:" & exit /b 1)
%SQL% %SCRATCH% < "%SWAP%" >nul 2>"%ERRORS%"
if errorlevel 1 (call :give_up "restoreswap.sql tidak dapat dimuat; data tidak berubah:" & exit /b 1)
%SQL% -e "CREATE DATABASE IF NOT EXISTS `%DAGANG_DATABASE%` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci; CREATE DATABASE IF NOT EXISTS `%OLD%` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci" >nul 2>"%ERRORS%"
if errorlevel 1 (call :give_up "Database %DAGANG_DATABASE% tidak dapat disiapkan; data tidak berubah:" & exit /b 1)
%SQL% %SCRATCH% -e "CALL PeriksaTukarTabel('%DAGANG_DATABASE%', '%SCRATCH%', '%OLD%')" >nul 2>"%ERRORS%"
if errorlevel 1 (call :give_up "Restore tidak dapat dilanjutkan; data tidak berubah:" & exit /b 1)

rem From here on the live side changes: its triggers are dropped for the swap.
call :swap_tables "%SCRATCH%" "%OLD%"
if not errorlevel 1 goto swapped
rem The RENAME did not happen; the old tables may have lost their triggers.
copy /y "%ERRORS%" "%FIRSTERRORS%" >nul
if "%LIVE_TABLES%"=="0" goto swap_failed
%SQL% %DAGANG_DATABASE% < "%CODE%" >nul 2>"%ERRORS%"
if not errorlevel 1 goto swap_failed
call :say "Tabel tidak dapat ditukar, dan kode server (function.sql) belum terpasang lagi; jalankan restore lagi:"
call :server_message "%FIRSTERRORS%"
call :server_message
call :clean_up
exit /b 1
:swap_failed
call :say "Tabel tidak dapat ditukar (mungkin sedang dipakai komputer lain); data tidak berubah:"
call :server_message "%FIRSTERRORS%"
call :clean_up
exit /b 1

:swapped
%SQL% %DAGANG_DATABASE% < "%CODE%" >nul 2>"%ERRORS%"
if not errorlevel 1 goto restored
copy /y "%ERRORS%" "%FIRSTERRORS%" >nul
call :swap_tables "%OLD%" "%SCRATCH%"
if errorlevel 1 goto not_put_back
if "%LIVE_TABLES%"=="0" goto put_back
%SQL% %DAGANG_DATABASE% < "%CODE%" >nul 2>"%ERRORS%"
if not errorlevel 1 goto put_back
call :say "function.sql gagal pada database %DAGANG_DATABASE%; data lama dikembalikan, tetapi kode servernya belum terpasang lagi:"
call :server_message "%FIRSTERRORS%"
call :server_message
call :clean_up
exit /b 1
:put_back
call :say "function.sql gagal pada database %DAGANG_DATABASE%; data lama dikembalikan:"
call :server_message "%FIRSTERRORS%"
call :clean_up
exit /b 1
:not_put_back
rem Nothing is dropped: the old tables are in <db>_lama, the restored ones live.
call :say "function.sql gagal pada database %DAGANG_DATABASE% dan data lama tidak dapat dikembalikan;"
call :say "data lama tersimpan di database %OLD%:"
call :server_message "%FIRSTERRORS%"
call :server_message
exit /b 1

:restored
rem The old tables have been replaced; a failure to drop them only leaves space.
call :drop "%OLD%"
call :drop "%SCRATCH%"
exit /b 0

rem ---- helpers

:say
>&2 echo %~1
exit /b 0

rem The server's message of the last failed step (or of the file given),
rem without the statement the client repeats.
:server_message
set "FROM=%~1"
if "%FROM%"=="" set "FROM=%ERRORS%"
findstr /b /l /c:"ERROR" "%FROM%" 1>&2
if errorlevel 1 type "%FROM%" 1>&2
exit /b 0

rem call :count VAR "SELECT ...": VAR becomes the one value the query gives.
:count
%SQL% -N -B -e %2 >"%OUTPUT%" 2>"%ERRORS%"
if errorlevel 1 exit /b 1
set /p %1=<"%OUTPUT%"
exit /b 0

rem call :swap_tables FROM KEEP: the tables of FROM become the live ones,
rem the live ones go to KEEP (restoreswap.sql).
:swap_tables
%SQL% %SCRATCH% -e "SET SESSION lock_wait_timeout = %DAGANG_LOCK_WAIT%; CALL TukarTabel('%DAGANG_DATABASE%', '%~1', '%~2')" >nul 2>"%ERRORS%"
exit /b %ERRORLEVEL%

:drop
%SQL% -e "DROP DATABASE IF EXISTS `%~1`" >nul 2>&1
exit /b 0

rem Drops a database only when it holds no table: the old tables are never
rem thrown away unless they have been replaced.
:drop_if_empty
set TABLES=unknown
call :count TABLES "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%~1'"
if "%TABLES%"=="0" call :drop "%~1"
exit /b 0

rem After a failure: the scratch databases go, and so does a live database
rem that this restore created while it is still empty (an empty database
rem would open at the next start instead of offering the restore again).
:clean_up
call :drop "%SCRATCH%"
call :drop_if_empty "%OLD%"
if not "%LIVE_EXISTED%"=="1" call :drop_if_empty "%DAGANG_DATABASE%"
exit /b 0

rem Reports, then cleans up: the reason first, while the message is at hand.
:give_up
call :say %1
call :server_message
call :clean_up
exit /b 1
