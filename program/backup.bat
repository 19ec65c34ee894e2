@echo off
rem Backup: backup.bat "folder\file.bac"
rem The dump goes to file.bac.tmp and becomes file.bac only when the dump
rem tool succeeded and wrote its completion line as the last line; a failed
rem backup leaves neither file (an older file.bac stays as it was).
rem As backup.sh: one snapshot without locks, no LOCK TABLES and no DISABLE
rem KEYS in the file, and on a Galera cluster node the node first catches up
rem with the cluster (wsrep_sync_wait); a node cut off makes no backup.
setlocal EnableExtensions DisableDelayedExpansion
call "%~dp0dbclient.bat"
set "TARGET=%~1"
set "PARTIAL=%~1.tmp"
set "FOLDER=%~dp1"
set "ERRORS=%TEMP%\dagang_backup_%RANDOM%_%RANDOM%.txt"
set "OUTPUT=%ERRORS%.out"

call :backup
set RC=%ERRORLEVEL%
del "%PARTIAL%" "%ERRORS%" "%OUTPUT%" >nul 2>&1
exit /b %RC%

:backup
if exist "%FOLDER%" goto dump
mkdir "%FOLDER%" 2>"%ERRORS%"
if errorlevel 1 (call :say "Folder backup tidak dapat dibuat:" & type "%ERRORS%" 1>&2 & exit /b 1)
:dump
mysql %DBARGS% -N -B -e "SHOW GLOBAL VARIABLES LIKE 'wsrep_on'" >"%OUTPUT%" 2>"%ERRORS%"
if errorlevel 1 (call :say "Server database tidak dapat dihubungi; file backup tidak dibuat:" & call :client_message & exit /b 1)
findstr /i /r /c:"ON$" "%OUTPUT%" >nul
if errorlevel 1 goto snapshot
mysql %DBARGS% -N -B -e "SET SESSION wsrep_sync_wait = 1; SELECT 1" >nul 2>"%ERRORS%"
if errorlevel 1 (call :say "Node cluster ini belum siap atau terpisah dari node lain; file backup tidak dibuat:" & call :client_message & exit /b 1)
:snapshot
rem With the server code only when the account may read it (as backup.sh).
set "CODE=--skip-triggers"
mysqldump %DBARGS% --single-transaction --no-data --routines --triggers %DAGANG_DATABASE% >nul 2>nul
if not errorlevel 1 set "CODE=--routines --triggers"
mysqldump %DBARGS% --single-transaction --skip-add-locks --skip-disable-keys %CODE% --add-drop-table %DAGANG_DATABASE% > "%PARTIAL%" 2>"%ERRORS%"
if errorlevel 1 (call :say "Dump database gagal; file backup tidak dibuat:" & type "%ERRORS%" 1>&2 & exit /b 1)
set LINES=0
for /f %%N in ('find /c /v "" ^< "%PARTIAL%"') do set LINES=%%N
set DONE=none
for /f "delims=:" %%N in ('findstr /n /b /l /c:"-- Dump completed" "%PARTIAL%"') do set DONE=%%N
if not "%DONE%"=="%LINES%" (call :say "Dump database berhenti sebelum selesai; file backup tidak dibuat." & exit /b 1)
move /y "%PARTIAL%" "%TARGET%" >nul 2>"%ERRORS%"
if errorlevel 1 (call :say "File backup tidak dapat ditulis:" & type "%ERRORS%" 1>&2 & exit /b 1)
exit /b 0

:say
>&2 echo %~1
exit /b 0

rem The client's message, without the statement it repeats.
:client_message
findstr /b /l /c:"ERROR" "%ERRORS%" 1>&2
if errorlevel 1 type "%ERRORS%" 1>&2
exit /b 0
