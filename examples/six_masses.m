% Six masses in a row, joined to each other and to two walls by springs, each pushed by a force.
% Finds the forces that bring them to rest from a displaced start, by conjugate gradients.

% The state is six positions and six velocities. The forces are held for dt at a time.
dt = 0.25;
stiffness = toeplitz([2 -1 0 0 0 0]);
transition = expm(dt * [zeros(6), eye(6), zeros(6); -stiffness, zeros(6), eye(6); zeros(6, 18)]);
A = transition(1:12, 1:12);
B = transition(1:12, 13:18);
Q = eye(12); QN = 10 * eye(12); R = eye(6); S = zeros(12, 6);
x0 = [1; -0.5; 0; 0; 0.5; 1; zeros(6, 1)];

% calcAB starts from rest, so the motion without forces is added to its states.
unforced = zeros(12, 40);
unforced(:, 1) = A * x0;
for k = 2:40
  unforced(:, k) = A * unforced(:, k - 1);
end

% Given the controls, two sweeps find the states and multipliers that zero all other rows of the
% KKT system. What is left in the rows of the controls is the gradient of the cost.
forced = @(u) -full(trelvo('calcAB', A, B, u));
point = @(u, x) [u; x; -full(trelvo('calcATQATS', A, Q, QN, x, S, u))];
control_rows = @(z) z(1:240);
hessian_times = @(u) control_rows(full(trelvo('calcHp', A, B, Q, QN, R, S, point(u, forced(u)))));

start = point(zeros(240, 1), unforced(:));
slope = control_rows(full(trelvo('calcGrad', A, B, Q, QN, R, S, start, x0)));
[u, ~, ~, iterations] = pcg(hessian_times, -slope, 1e-12, 240);

x = unforced(:) + forced(u);
cost = [u; x]' * full(trelvo('calcGp', Q, QN, R, S, [u; x])) / 2;
residual = norm(full(trelvo('calcGrad', A, B, Q, QN, R, S, point(u, x), x0)));

fprintf('iterations  %d\n', iterations);
fprintf('cost        %.6f\n', cost);
fprintf('residual    %.1e\n', residual);
fprintf('state norm  %.3f at the start, %.3f at the end\n', norm(x0), norm(x(end - 11:end)));
assert(residual < 1e-8, 'The KKT residual did not vanish.');
