@echo off
rem Backs up the project folder into a dated archive folder.
:: Usage: backup.bat [target] [keep]
setlocal enabledelayedexpansion

set "SOURCE=%~dp0project"
set TARGET=%1
if "%TARGET%"=="" set TARGET=D:\Backups
set /a KEEP=%2+0
if %KEEP% lss 1 set /a KEEP=7

set STAMP=%date:~-4%-%date:~3,2%-%date:~0,2%
set DEST=%TARGET%\%STAMP%

if not exist "%SOURCE%" (
    echo Source folder %SOURCE% is missing.
    exit /b 2
)

if exist "%DEST%" goto :already
mkdir "%DEST%" 2>nul
xcopy "%SOURCE%\*" "%DEST%\" /e /i /q /y >nul
if errorlevel 1 goto failed

set COUNT=0
for /d %%d in ("%TARGET%\*") do (
    set /a COUNT+=1
    echo Found backup %%~nxd, number !COUNT!
)

rem Remove the oldest ones beyond %KEEP%
for /f "skip=%KEEP% delims=" %%f in ('dir /b /ad /o-n "%TARGET%"') do (
    echo Removing %%f
    rd /s /q "%TARGET%\%%f"
)

echo Backup done: %DEST% (%COUNT% in total)
goto end

:already
echo %DEST% exists already; nothing to do.
goto end

:failed
echo Copying failed with code %errorlevel%.
pause

:end
endlocal
