within Examples.Thermal;
/* A heated room with a thermostat: the heater switches on
   below the lower bound and off above the upper bound. */
#pragma once_per_file
model HeatedRoom "Room air heated by an on/off radiator"
  import Modelica.Units.SI;

  parameter SI.HeatCapacity C = 2.5e5 "Air and furniture";
  parameter SI.ThermalConductance G = 45.0 "Walls and windows";
  parameter Real T_low(unit = "K") = 292.15;
  parameter Real T_high(unit = "K") = 294.15;
  parameter Integer n = 3;
  parameter String label = "Room \"A\"\tnorth side";
  constant Real 'heater power' = 1500;

  input Real T_out "Outdoor temperature";
  output Boolean heating(start = false);
  Real T(start = 288.15, fixed = true);
  discrete Integer switches(start = 0);

protected
  Real Q_flow;

equation
  // energy balance of the room
  C * der(T) = Q_flow - G * (T - T_out);
  Q_flow = if heating then 'heater power' else 0.0;

algorithm
  when T < T_low then
    heating := true;
    switches := pre(switches) + 1;
  elsewhen T > T_high then
    heating := false;
  end when;
  assert(switches < 1000, "Thermostat chatters: check the bounds");

  annotation (
    experiment(StopTime = 86400, Interval = 60),
    Documentation(info = "<html>
<p>Two-point control of a room, after a textbook example.</p>
</html>"));
end HeatedRoom;

function celsius "Kelvin to degrees Celsius"
  input Real K;
  output Real degC;
algorithm
  degC := K - 273.15;
end celsius;

record Point
  Real x, y;
end Point;

type Voltage = Real(unit = "V", min = -1.0E3);
